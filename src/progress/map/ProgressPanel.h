#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/GameMode.h"
#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/KeyBindings.h"
#include "play/AudioCue.h"
#include "presentation/themes/ThemeColorData.h"
#include "presentation/themes/ThemeMode.h"
#include "progress/map/PickerMaterial.h"

namespace Platform {
class CircularList;
class ICircularListBox;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

class ActivationAnimationBehaviour;
class ChapterListBank;
class LevelElement;
class TwoElementScroll;

// The progress map: the chapters reached in the mode being played, picked on
// a wheel (or a two-position scroller for exactly two chapters), and the six
// levels of the picked chapter with their stars. Every level of an earlier
// chapter, and in the frontier chapter every level up to the frontier, can be
// played again; in the challenge modes a level without four stars costs one
// Key (none left: the shop opens on its boosters). Opens on the chapter of the
// level on the board; Up and Down turn the picker while it is on top.
class ProgressPanel : public Essentials::Utilities::SingletonBehaviour<ProgressPanel> {
public:
    // ---- set in the scene ----
    std::vector<ThemeColorData> _themes;  // picker colours per palette index
    Platform::Ref<Platform::GameObject> _chapterContainer;
    // Shrinks the panel away when a level is picked; without it the container just hides.
    Platform::Ref<ActivationAnimationBehaviour> _containerAnimation;
    std::vector<Platform::Ref<LevelElement>> _levels;
    Platform::Ref<Platform::Text> _chapterText;
    Platform::Ref<Platform::Text> _modeTitleText;
    Platform::Ref<ChapterListBank> _chapterBank;
    Platform::Ref<Platform::CircularList> _circularScroll;
    Platform::Ref<TwoElementScroll> _twoElementScroll;
    Platform::Ref<Platform::GameObject> _focusBackgroundRect;
    std::shared_ptr<PickerMaterial> _colorMaskMaterial;
    AudioCue _pickerSound{nullptr, Platform::ClipId::PickerTick};
    Platform::Ref<Platform::GameObject> _keyElement;
    Platform::Ref<ActivationAnimationBehaviour> _minusOneAnimation;
    Platform::Ref<Platform::GameObject> _inputBlocker;
    // ----

    int Chapter() const { return _chapter; }
    GameMode Mode() const { return _mode; }
    // A Key was spent and its replay waits for the minus-one animation.
    bool IsReplaying() const { return _pendingReplay.has_value(); }

    void SetChapter(int chapter);
    void PopulateLevels(int chapterNo);
    void OnLevelClick(LevelElement& element);
    void OnChapterChanged(int chapterNo);
    void OnFocusingBoxChanged(Platform::ICircularListBox* previous, Platform::ICircularListBox* current);

    // "Classic Chapters", "Move Chapters", "Countdown Chapters".
    static const char* ModeTitle(GameMode mode);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Replay {
        int Chapter;
        int Level;
        GameMode Mode;
    };

    void ApplyPickerColors(int themeIndex, Controllers::ThemeMode mode);
    // The band behind the focused chapter, in screen fractions, for the picker's paint.
    void UpdateMaskArea();
    void ShowPicker(int chapterCount);
    void StepPicker(int chapters);
    void ChangeChapter(int chapter);
    void FinishPaidReplay();
    // `claimType` names what paid for it: "Progress" (free) or "ProgressKey".
    void Play(const Replay& replay, const std::string& claimType);
    void HideContainer();

    int _chapter = 1;
    GameMode _mode = GameMode::Classic;
    std::optional<Replay> _pendingReplay;
    Platform::ConnectionSet _live;
    Platform::ScopedConnection _canvasChanged;  // the band moves with the window's shape
    std::vector<Platform::KeyBinding> _keys;
};

}  // namespace Game::Behaviours
