#pragma once

#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "progress/stars/StarLightingBehaviour.h"

namespace Game::Behaviours {

class DigitElement;
class LevelEntity;
class LevelExtension_Input;

// The live star preview on the board: the stars the selected number would
// earn; all dark while nothing is selected.
class CurrentStarsElementBehaviour : public StarLightingBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<LevelExtension_Input> _levelInput;
    // ----

    void OnActiveDigitChanged(DigitElement* selected);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
