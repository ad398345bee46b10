#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class LevelExtension_Input;

// Counts the player's lifetime moves; only Classic moves count.
class MovesTrackerBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelExtension_Input> _levelInput;
    // ----

    void OnOperationMade();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
