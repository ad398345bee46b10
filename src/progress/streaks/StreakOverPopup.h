#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

class LevelEntity;

// Announces a lost streak before the level's result: continuing opens the
// regular result popups, clears the streak and closes this one.
class StreakOverPopup : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::Button> _continueButton;
    // ----

    void OnContinue();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
