#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "play/OperatorElement.h"

namespace Game::Behaviours {

class BoardInputBlocker;

class CountdownBehaviour;
class LevelEntity;
class LevelExtension_Input;
class MoveCounterBehaviour;

// Plays the level's stored solution on the board for the player to watch:
// the mode's limit off, the board blocked, every move of the player undone,
// then each step tapped through the tiles' own tap handling (first operand,
// operator, second operand), a click apart, with time for the slide and
// merge before the next. One solve at a time; nothing of it blocks a frame.
class LevelSolverBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<LevelExtension_Input> _levelInput;
    Platform::Ref<BoardInputBlocker> _inputBlocker;  // held under "Solver" while solving
    OperatorElementDictionary _operatorElements;     // sign -> operator tile
    Platform::Ref<MoveCounterBehaviour> _moveCounter;
    Platform::Ref<CountdownBehaviour> _countdownBehaviour;
    float _clickIteration = 0.3f;      // unscaled seconds between the taps of a step
    float _moveIterationDelay = 1.0f;  // unscaled seconds for the slide and merge of a step
    // ----

    bool Processing() const { return _processing; }
    int StepIndex() const { return _stepIndex; }

    // Solves the level and then runs onComplete (also after a step that could
    // not be played); a call during a solve is ignored. A new level placed
    // during the solve ends it without onComplete.
    void Run(std::function<void()> onComplete);
    void Solve(std::function<void()> onComplete);
    // Undoes every move of the player.
    void ResetLevel();
    // The move budget or the countdown off, until the next level load.
    void DisableChallengeModeRestrictions();

protected:
    void OnDisable() override;

private:
    Platform::Routine PlaySteps();
    void Finish();
    void Fail();
    void Stop();
    void SetBlocker(bool shown);
    void OnLevelUpdated(bool reload);

    int _stepIndex = 0;
    std::vector<std::string> _steps;
    bool _processing = false;
    std::function<void()> _onComplete;
    Platform::RoutineHandle _routine;
    Platform::ConnectionSet _live;  // while solving
};

}  // namespace Game::Behaviours
