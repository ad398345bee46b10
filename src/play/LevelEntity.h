#pragma once

#include <memory>
#include <vector>

#include "config/GameMode.h"
#include "levels/LevelData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "play/ModeLayoutUpdater.h"

namespace Game::Behaviours {

class DigitElement;
class OperatorElement;
class LevelExtension_Input;
class BoosterTrackerBehaviour;
class StreakOverPopup;
class FailPopup;
class LevelCompletePopup;
class ChapterEndController;
class StreakGiftPopup;

// The board: six number tiles, four operators, the level on it and the
// popups that follow its end.
class LevelEntity : public Platform::Component {
public:
    // After a level has been placed (reload: the same level again).
    Platform::Event<bool> Updated;

    // ---- set in the scene ----
    std::vector<Platform::Ref<DigitElement>> _digitEntities;  // slot order
    std::vector<Platform::Ref<OperatorElement>> _operators;
    ModeLayoutUpdaterDictionary _modeLayoutUpdaters;
    Platform::Ref<BoosterTrackerBehaviour> _boosterTracker;  // may be absent
    Platform::Ref<Platform::Component> _skipButton;          // off while a tile slides; may be absent
    Platform::Ref<StreakOverPopup> _streakOverPopup;
    Platform::Ref<FailPopup> _failPopup;
    Platform::Ref<LevelCompletePopup> _levelCompletePopup;
    Platform::Ref<ChapterEndController> _chapterEndController;
    Platform::Ref<LevelExtension_Input> _input;
    Platform::Ref<StreakGiftPopup> _streakGiftPopup;
    // ----

    const std::vector<Platform::Ref<DigitElement>>& DigitEntities() const { return _digitEntities; }
    const std::vector<Platform::Ref<OperatorElement>>& Operators() const { return _operators; }
    BoosterTrackerBehaviour* BoosterTracker() const { return _boosterTracker.Get(); }
    Platform::Component* SkipButton() const { return _skipButton.Get(); }
    LevelExtension_Input* Input() const { return _input.Get(); }
    // The level on the board; null before the first one.
    const std::shared_ptr<LevelData>& Data() const { return _data; }
    bool CurrentSuccessState() const { return _currentSuccessState; }

    // Moves on at every placement and every completion, so a completion
    // scheduled for later can tell that the level it was meant for has
    // already ended or been replaced.
    int Revision() const { return _revision; }

    // Places a level: the old mode's layout off, the new one on (a reload of
    // the same mode restarts its limit), every tile reset, then Updated.
    void Set(std::shared_ptr<LevelData> levelData, bool reload);
    void ToggleMode(GameMode mode, bool value);
    void ClearModes();

    // The end of the level: the streak-over, result, chapter-end or fail popup.
    void Complete(bool success);
    void OpenGameEndPopups();

    // Drops every running slide, merge pop and shake of the board without
    // their completions, putting back what they would have: operators and
    // the skip button after a slide, the input blocker after a shake.
    void StopTileAnimations();

protected:
    void Awake() override;

private:
    int SelectedNumber() const;

    std::shared_ptr<LevelData> _data;
    bool _currentSuccessState = false;
    int _revision = 0;
};

}  // namespace Game::Behaviours
