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

// The board: six number tiles, four operators and the level on it. Which
// popups follow its end is decided above it, by whoever listens to
// Completed and GameEndPopupsRequested.
class LevelEntity : public Platform::Component {
public:
    // After a level has been placed (reload: the same level again).
    Platform::Event<bool> Updated;
    // The level ended (success or not); the success state is already set.
    Platform::Event<bool> Completed;
    // The result or fail popup of the ended level is wanted now.
    Platform::Event<> GameEndPopupsRequested;

    // ---- set in the scene ----
    std::vector<Platform::Ref<DigitElement>> _digitEntities;  // slot order
    std::vector<Platform::Ref<OperatorElement>> _operators;
    ModeLayoutUpdaterDictionary _modeLayoutUpdaters;
    Platform::Ref<BoosterTrackerBehaviour> _boosterTracker;  // may be absent
    Platform::Ref<Platform::Component> _skipButton;          // off while a tile slides; may be absent
    Platform::Ref<LevelExtension_Input> _input;
    // ----

    const std::vector<Platform::Ref<DigitElement>>& DigitEntities() const { return _digitEntities; }
    const std::vector<Platform::Ref<OperatorElement>>& Operators() const { return _operators; }
    BoosterTrackerBehaviour* BoosterTracker() const { return _boosterTracker.Get(); }
    Platform::Component* SkipButton() const { return _skipButton.Get(); }
    LevelExtension_Input* Input() const { return _input.Get(); }
    // The level on the board; null before the first one.
    const std::shared_ptr<LevelData>& Data() const { return _data; }
    bool CurrentSuccessState() const { return _currentSuccessState; }
    // The selected tile's number, 0 when none is selected.
    int SelectedNumber() const;

    // Moves on at every placement and every completion, so a completion
    // scheduled for later can tell that the level it was meant for has
    // already ended or been replaced.
    int Revision() const { return _revision; }

    // Places a level: the old mode's layout off, the new one on (a reload of
    // the same mode restarts its limit), every tile reset, then Updated.
    void Set(std::shared_ptr<LevelData> levelData, bool reload);
    void ToggleMode(GameMode mode, bool value);
    void ClearModes();

    // The end of the level: records the success state and raises Completed.
    void Complete(bool success);
    // Asks for the result (or fail) popup of the ended level.
    void OpenGameEndPopups();

    // Drops every running slide, merge pop and shake of the board without
    // their completions, putting back what they would have: operators and
    // the skip button after a slide, the input blocker after a shake.
    void StopTileAnimations();

protected:
    void Awake() override;

private:
    std::shared_ptr<LevelData> _data;
    bool _currentSuccessState = false;
    int _revision = 0;
};

}  // namespace Game::Behaviours
