/*
 * Ends the level as a success once the selected tile matches the target. A matching selection
 * holds the input blocker, captures the revision and schedules a callback that completes the level
 * only if that revision still stands.
 */
#include "play/LevelExtension_CompleteOnReach.h"

#include "framework/extensions/ComponentExtensions.h"
#include "play/BoardInputBlocker.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"

namespace Game::Behaviours {

void LevelExtension_CompleteOnReach::OnEnable() {
    if (LevelExtension_Input* input = _input.Get())
        _live +=
            input->ActiveDigitChanged.Subscribe(this, &LevelExtension_CompleteOnReach::OnActiveDigitChanged);
}

void LevelExtension_CompleteOnReach::OnDisable() {
    _live.Clear();
}

void LevelExtension_CompleteOnReach::OnActiveDigitChanged(DigitElement* selected) {
    LevelEntity* level = _level.Get();
    if (!selected || !level || !level->Data() || selected->Number() != level->Data()->TargetNumber) return;
    if (BoardInputBlocker* blocker = _inputBlocker.Get()) blocker->Hold(true, "Reach");
    const int revision = level->Revision();
    Essentials::Extensions::ComponentExtensions::DoAfterTime(this, _delay, [this, revision] {
        // Released whether or not the revision still matches; otherwise a level placed during the
        // pause would stay blocked by the previous one's hold.
        if (BoardInputBlocker* blocker = _inputBlocker.Get()) blocker->Hold(false, "Reach");
        // Another ending (time out, a spent budget) or a new level during the
        // pause has the last word.
        LevelEntity* board = _level.Get();
        if (board && board->Revision() == revision) board->Complete(true);
    });
}

}  // namespace Game::Behaviours
