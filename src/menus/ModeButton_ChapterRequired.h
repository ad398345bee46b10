#pragma once

#include <optional>
#include <string>

#include "menus/ModeButtonBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

// The button of a mode that opens once the player's Classic chapter reaches
// a configured chapter. Locked, it cannot be pressed and shows a lock, a
// locked title and a description naming the chapter ("$UnlockLevel" in the
// description's text stands for its number); open, it shows the mode's name,
// icon and arrow. It looks again each time it becomes active.
class ModeButton_ChapterRequired : public ModeButtonBehaviour {
public:
    static constexpr const char* kUnlockLevelPlaceholder = "$UnlockLevel";

    // ---- set in the scene ----
    Platform::Ref<Platform::Image> _iconBackground;
    Platform::Ref<Platform::Image> _arrowIcon;
    Platform::Ref<Platform::Image> _modeIcon;
    Platform::Ref<Platform::Text> _modeNameText;
    Platform::Sprite _unlockedIconBackground;
    Platform::Sprite _unlockedButtonIcon;
    Platform::Ref<Platform::Image> _lockIcon;
    Platform::Ref<Platform::Text> _lockedNameText;
    Platform::Ref<Platform::Text> _descriptionText;
    Platform::Sprite _lockedIconBackground;
    Platform::Sprite _lockedButtonIcon;
    std::string _chapterRequirementConfigKey;  // "MoveModeUnlockLevel" or "CountdownModeUnlockLevel"
    // ----

    void UpdateView();
    void SetUnlockState(bool locked);
    bool IsLocked() const { return _locked; }

protected:
    void OnEnable() override;

private:
    // The description as the scene wrote it, placeholder and all, so a
    // changed unlock chapter is written into the original again.
    std::optional<std::string> _descriptionTemplate;
    bool _locked = false;
};

}  // namespace Game::Behaviours
