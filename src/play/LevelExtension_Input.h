#pragma once

#include <vector>

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "play/AudioCue.h"
#include "play/SolutionStep.h"
#include "play/StateHistory.h"

namespace Game::Behaviours {

class BoardInputBlocker;

class ButtonElement;
class DigitElement;
class OperatorElement;
class LevelEntity;

// The board's input: selection of a tile and an operator, moves that slide
// one tile onto another and merge them, wrong attempts, undo.
//
// States: Idle (nothing chosen), Selected (a tile), Armed (a tile and an
// operator). A tap on another tile while Armed tries the move: accepted, the
// first tile slides onto the second and the result is selected on arrival;
// wrong, the three elements shake behind the input blocker and nothing
// changes.
class LevelExtension_Input : public Essentials::Utilities::SingletonBehaviour<LevelExtension_Input> {
public:
    // The selected tile changed (null: none).
    Platform::Event<DigitElement*> ActiveDigitChanged;
    // The chosen operator changed by a tap (null: none any more).
    Platform::Event<OperatorElement*> OperatorChanged;
    // A move was accepted (raised at the tap that starts it).
    Platform::Event<> OperationMade;
    // A move was undone (the board shows the one before it).
    Platform::Event<> RolledBack;

    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<BoardInputBlocker> _inputBlocker;  // full screen; shown, nothing can be touched
    AudioCue _wrongSound{nullptr, Platform::ClipId::WrongMove};
    // ----

    DigitElement* SelectedDigit() const { return _selectedDigit.Get(); }
    OperatorElement* ChosenOperator() const { return _operator.Get(); }
    int MoveCount() const { return _moveCount; }
    bool FirstMoveMade() const { return _firstMoveMade; }
    bool InputBlocked() const;
    const std::vector<Models::StateHistory>& History() const { return _history; }
    // The accepted moves of this level, the latest last.
    const std::vector<Models::SolutionStep>& GetSolutionSteps() const { return _solutionSteps; }

    void OnDigitSelected(ButtonElement* button);
    void OnOperatorSelected(ButtonElement* button);
    void OnSelectionCanceled(ButtonElement* button);

    // Tries the move one (chosen operator) two; true when it was accepted and
    // the slide started.
    bool Operate(DigitElement* one, DigitElement* two);
    void AnimateWrongAnimationAttempt(DigitElement* secondDigit);
    // Puts the board back as it was before the latest move; false when there
    // is nothing to undo. Neither the move count nor the budget comes back.
    bool Rollback();
    void RecordState();
    void ToggleOperators(bool state);
    void SetInputBlockState(bool block);
    void OnLevelInitialize(bool reload);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(DigitElement* tile, bool byTap);
    void ClearOperator();
    void Arrive(Platform::Ref<DigitElement> one, Platform::Ref<DigitElement> two, int result);
    int SlotOf(const DigitElement* tile) const;
    void SetSkipButton(bool on);

    Platform::Ref<DigitElement> _selectedDigit;
    Platform::Ref<OperatorElement> _operator;
    Platform::ScopedConnection _cancel;  // a slide off the tap-selected tile cancels it
    int _moveCount = 0;
    bool _firstMoveMade = false;
    std::vector<Models::StateHistory> _history;
    std::vector<Models::SolutionStep> _solutionSteps;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
