#pragma once

#include <string>

#include "config/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// Announces once that a challenge mode opened: while active and the mode is
// still locked it watches the Classic chapter, and when the chapter reaches
// the unlock chapter it stops watching and shows the popup with its title.
// The unlock chapter is read once the remote decision is made, as the mode
// buttons read it; a chapter reached while it was awaited is announced then.
// A mode already open when it becomes active is never announced. The popup
// waits its turn in the popup queue behind the popups already showing.
class ChallengeModeUnlockedPopupTriggerBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _popupContainer;
    std::string _chapterRequirementConfigKey;  // "MoveModeUnlockLevel" or "CountdownModeUnlockLevel"
    std::string _chapterStatKey = "Level";     // the Classic chapter's stat
    std::string _modeUnlockText;               // the popup's title for this mode
    Platform::Ref<Platform::Text> _titleText;
    GameMode _mode = GameMode::Moves;
    // ----

    void OnChapterChanged();
    int UnlockLevel() const { return _unlockLevel; }
    bool IsWatching() const { return !_live.Empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int ChapterValue() const;
    void OnDecided();
    void Announce();

    int _unlockLevel = 0;
    int _chapterAtStart = 0;  // the Classic chapter when it became active
    bool _decided = false;    // the unlock chapter is known
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
