/*
 * Plays the level's stored solution on the board, tapping tiles and operators with pauses between.
 * Run lifts the mode's restrictions, holds the input blocker, rolls the board back and starts the
 * PlaySteps coroutine; _processing is set from then until Stop. Finish follows success and failure
 * alike, releasing the blocker and then calling the completion callback, while a new level or
 * disabling cancels the solve without that call.
 */
#include "hints/LevelSolverBehaviour.h"

#include "play/BoardInputBlocker.h"

#include <utility>

#include "framework/utilities/WaitPool.h"
#include "hints/BoardTiles.h"
#include "hints/StepParts.h"
#include "levels/SolutionReplay.h"
#include "platform/log/Log.h"
#include "play/CountdownBehaviour.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/MoveCounterBehaviour.h"

namespace Game::Behaviours {

using Essentials::Utilities::WaitPool;

void LevelSolverBehaviour::Run(std::function<void()> onComplete) {
    // A Run during a solve is dropped together with its callback.
    if (_processing) return;
    LevelEntity* level = _level.Get();
    if (!level || !level->Data() || !gameObject().ActiveInHierarchy()) {
        Platform::Log::Error("LevelSolver has no level to solve");
        // With nothing to solve the callback is still called, so the caller is not left waiting.
        if (onComplete) onComplete();
        return;
    }
    _processing = true;
    DisableChallengeModeRestrictions();
    SetBlocker(true);
    ResetLevel();
    // Subscribed after the reset; from here on an Updated signal cancels the solve.
    _live += level->Updated.Subscribe(this, &LevelSolverBehaviour::OnLevelUpdated);
    Solve(std::move(onComplete));
}

void LevelSolverBehaviour::DisableChallengeModeRestrictions() {
    const LevelEntity* level = _level.Get();
    if (!level || !level->Data()) return;
    if (level->Data()->Mode == GameMode::Moves)
        if (MoveCounterBehaviour* counter = _moveCounter.Get()) counter->SetEnabled(false);
    if (level->Data()->Mode == GameMode::Countdown)
        if (CountdownBehaviour* countdown = _countdownBehaviour.Get()) countdown->SetEnabled(false);
}

void LevelSolverBehaviour::ResetLevel() {
    // The solution counts from the level's opening numbers, so moves are undone until Rollback
    // returns false.
    if (LevelExtension_Input* input = _levelInput.Get())
        while (input->Rollback()) {
        }
    // An undo that stopped a shake lifted the blocker; the solve keeps it.
    if (_processing) SetBlocker(true);
}

void LevelSolverBehaviour::Solve(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _stepIndex = 0;
    const LevelEntity* level = _level.Get();
    _steps = level && level->Data() ? SolutionReplay::SplitSteps(level->Data()->Solution)
                                    : std::vector<std::string>{};
    Platform::Log::Debug("Steps: " + std::to_string(_steps.size()));
    _routine = StartRoutine(PlaySteps());
}

Platform::Routine LevelSolverBehaviour::PlaySteps() {
    // Each break leaves _stepIndex below the number of steps, which is how the check after the
    // loop tells a failure from a full pass.
    for (; _stepIndex < static_cast<int>(_steps.size()); ++_stepIndex) {
        LevelEntity* level = _level.Get();
        LevelExtension_Input* input = _levelInput.Get();
        const std::optional<StepParts> step = StepParts::Parse(_steps[static_cast<size_t>(_stepIndex)]);
        if (!level || !input || !step) break;

        // The result of the step before is selected already when it is the operand.
        DigitElement* selected = input->SelectedDigit();
        // Held as a Ref because the tile may be gone after the wait, which is why it is tested
        // again before the tap.
        Platform::Ref<DigitElement> first = selected && selected->Number() == step->First
                                                ? selected
                                                : BoardTiles::FirstShown(*level, step->First);
        if (!first) break;
        // After "25 + 2" a step "27 - 3" finds the 27 selected already, so it goes straight to the
        // operator without another tap.
        if (first.Get() != selected) {
            co_await WaitPool::WaitRealtime(_clickIteration);
            if (!first) break;
            first->SetHighlight(true);
            first->Tap();
        }

        co_await WaitPool::WaitRealtime(_clickIteration);
        const auto op = _operatorElements.find(step->Sign);
        OperatorElement* sign = op == _operatorElements.end() ? nullptr : op->second.Get();
        if (!sign) break;
        sign->SetHighlight(true);
        sign->Tap();

        // Looked up after the operator's tap and without the selected tile, so "5 + 5" takes the
        // other 5.
        Platform::Ref<DigitElement> second =
            BoardTiles::FirstShown(*level, step->Second, input->SelectedDigit());
        if (!second) break;
        co_await WaitPool::WaitRealtime(_clickIteration);
        if (!second) break;
        second->SetHighlight(false);
        second->Tap();

        // Gives the move time to finish, so that the next step can find its result among the shown
        // tiles.
        co_await WaitPool::WaitRealtime(_moveIterationDelay);
    }
    if (_stepIndex < static_cast<int>(_steps.size()))
        Fail();
    else
        Finish();
}

void LevelSolverBehaviour::Fail() {
    // For the caller a failure ends like a success; only this line tells them apart, with the
    // index of the step that broke off.
    const std::string line =
        "LevelSolver failed and handled silently, StepIndex:" + std::to_string(_stepIndex);
    Platform::Log::Debug(line);
    // The crash reporter, once the game has one, receives this line too.
    Finish();
}

void LevelSolverBehaviour::Finish() {
    Stop();
    // The member is emptied before the call and Stop has already cleared _processing, so the
    // callback may start a new Run and its own callback is kept.
    if (auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}

void LevelSolverBehaviour::Stop() {
    _live.Clear();
    _processing = false;
    SetBlocker(false);
}

void LevelSolverBehaviour::OnLevelUpdated(bool) {
    // The routine stops first, so no tap meant for the old level reaches the new one.
    StopRoutine(_routine);
    _onComplete = nullptr;
    Stop();
}

void LevelSolverBehaviour::OnDisable() {
    // Without a solve under way the blocker is left alone.
    if (!_processing) return;
    StopRoutine(_routine);
    _onComplete = nullptr;
    Stop();
}

void LevelSolverBehaviour::SetBlocker(bool shown) {
    if (BoardInputBlocker* blocker = _inputBlocker.Get()) blocker->Hold(shown, "Solver");
}

}  // namespace Game::Behaviours
