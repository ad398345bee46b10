#pragma once

#include "platform/engine/Ref.h"
#include "rewards/PopupButtonBehaviour.h"

namespace Game::Behaviours {

class CountdownBehaviour;
class LevelEntity;
class StreakBreakPopup;

// Home on the level screen. In the challenge modes leaving a level the
// player has started breaks the streak, so it warns first when there is a
// streak to lose: in Moves after the first move, in Countdown after the
// first move once the exit grace time has passed.
class HomeButtonBehaviour : public PopupButtonBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<CountdownBehaviour> _countdownBehaviour;
    Platform::Ref<StreakBreakPopup> _streakBreakPopup;
    // ----

    void OnClick() override;

    // Whether leaving now asks first.
    bool WarnsBeforeLeaving() const;
};

}  // namespace Game::Behaviours
