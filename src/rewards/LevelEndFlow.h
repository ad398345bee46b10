#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class ChapterEndController;
class FailPopup;
class LevelCompletePopup;
class LevelResultBehaviour;
class LevelEntity;
class SharedLevelEndPopup;
class StreakGiftPopup;
class StreakOverPopup;

// Chooses the popups that follow the end of a level on the board: on the
// player's frontier a streak at risk gets the streak-over popup instead of
// anything else; otherwise the result (or chapter-end) or fail popup, and the
// streak gift queued behind the result when the coming streak pays one. A
// shared level, which records nothing, ends on its own card alone.
class LevelEndFlow : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<StreakOverPopup> _streakOverPopup;
    Platform::Ref<FailPopup> _failPopup;
    Platform::Ref<LevelCompletePopup> _levelCompletePopup;
    Platform::Ref<ChapterEndController> _chapterEndController;
    Platform::Ref<LevelResultBehaviour> _chapterEndResult;  // the last level's own result; may be absent
    Platform::Ref<StreakGiftPopup> _streakGiftPopup;
    Platform::Ref<SharedLevelEndPopup> _sharedLevelEndPopup;  // ends every shared level; may be absent
    // ----

    void OnLevelCompleted(bool success);
    void OpenGameEndPopups();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
