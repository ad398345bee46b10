#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

class LevelEntity;

// Gives up the streak of the mode being played.
class StreakBreakButton : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _button;
    // ----

    virtual void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

// Gives up the streak and ends the level as a success with the selected number.
class StreakBreakLevelCompleteButton : public StreakBreakButton {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
