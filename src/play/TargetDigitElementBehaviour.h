#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class LevelEntity;

// Shows the target of the level on the board.
class TargetDigitElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::Text> _text;
    // ----

    void OnLevelUpdated(bool reload);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
};

}  // namespace Game::Behaviours
