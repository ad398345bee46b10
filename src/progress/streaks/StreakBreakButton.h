#pragma once

#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

class LevelEntity;

// Gives up the streak of the mode being played.
class StreakBreakButton : public ButtonClickBehaviour {
public:
    void OnClick() override;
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
