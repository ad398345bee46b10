/*
 * Guides the player through the first Classic level by locking the controls and freeing one
 * element at a time. A level update starts Run, which splits the stored solution into steps.
 * IterateMove decides where in a step to begin, PointAt frees one element and listens for its tap,
 * and each tap moves _phase from first operand to operator to second operand. A delay then leads
 * to NextStep. When the move history falls behind the guide, OnActiveDigitChanged takes it back to
 * the matching step.
 */
#include "hints/LevelExtension_Tutorial.h"

#include "framework/extensions/ComponentExtensions.h"
#include "hints/BoardTiles.h"
#include "hints/HandIndicatorElement.h"
#include "hints/MoveText.h"
#include "levels/SolutionReplay.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/LevelSession.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;
using Essentials::Controllers::AppData;

namespace {

bool IsFirstClassicLevel(int chapter, int level) {
    return chapter == 1 && level == 1;
}

// How much the hand's body may rest on what it keeps clear: never on the
// next control if it can help it, then least on the operators and Submit
// under the board, the pointed number and the selected one, then on other
// tiles.
constexpr float kNextWeight = 100.0f;
constexpr float kNumberWeight = 2.0f;
constexpr float kButtonWeight = 5.0f;
constexpr float kSelectedWeight = 0.5f;
// A plain tile weighs a hundredth of an operator button (0.05 against 5), so the hand covers tiles
// first when it has to cover something.
constexpr float kTileWeight = 0.05f;
// The pointed element's number shows round the fingertip: this much of it
// from its centre each way stays clear.
constexpr float kNumberHalf = 60.0f;

}  // namespace

// Enabling only subscribes; the guide itself starts from a level update.
void LevelExtension_Tutorial::OnEnable() {
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &LevelExtension_Tutorial::OnLevelUpdated);
}

// Ending the guide by SetEnabled(false) relies on this call to Stop to give the controls back.
void LevelExtension_Tutorial::OnDisable() {
    _live.Clear();
    Stop();
}

void LevelExtension_Tutorial::OnLevelUpdated(bool) {
    // Whatever was being guided has left the board.
    if (_running) Stop();
    const AppData& data = AppData::Instance();
    // Tests the player's stored progress, not the level on the board: replaying level 1 after
    // moving on gets no guide. The session test below covers the board.
    if (!IsFirstClassicLevel(data.Chapter(), data.Level())) {
        SetEnabled(false);
        return;
    }
    // A shared level, another mode or a missing session leaves the component enabled, so a later
    // update can still start the guide.
    const ILevelSession* session = ILevelSession::Current();
    if (session && !session->IsShared() && session->Mode() == GameMode::Classic &&
        IsFirstClassicLevel(session->ChapterNo(), session->LevelNo()))
        Run();
}

void LevelExtension_Tutorial::Run() {
    const LevelEntity* level = _level.Get();
    if (!level || !level->Data()) return;
    Platform::Log::Debug("<color=green>Tutorial Started</color>");
    _running = true;
    // Everything is locked before the first PointAt, which then frees just its own element.
    ToggleElements(false);
    _stepIndex = 0;
    _steps = SolutionReplay::SplitSteps(level->Data()->Solution);
    // This subscription and the refusals below last until Stop, so they cover the whole guide and
    // not a single step.
    if (LevelExtension_Input* input = _inputController.Get())
        _undo = input->ActiveDigitChanged.Subscribe(this, &LevelExtension_Tutorial::OnActiveDigitChanged);
    for (const auto& tile : level->DigitEntities())
        if (DigitElement* t = tile.Get())
            _refusals += t->Refused.Subscribe(this, &LevelExtension_Tutorial::OnRefused);
    for (const auto& [sign, op] : _operatorElements)
        if (OperatorElement* o = op.Get())
            _refusals += o->Refused.Subscribe(this, &LevelExtension_Tutorial::OnRefused);
    IterateMove();
}

// False locks, true unlocks. _locked remembers the last call so that Stop knows whether there is
// anything to give back. Tiles and operators are locked under kLockReason, while the three plain
// buttons have one flag without a reason, so unlocking sets them interactable outright.
void LevelExtension_Tutorial::ToggleElements(bool value) {
    _locked = !value;
    if (auto* skip = _skipButton.Get()) skip->SetActive(value, kLockReason, true);
    if (auto* hint = _hintButton.Get()) hint->SetActive(value, kLockReason, true);
    for (const auto& button : {_chaptersButton, _backButton, _submitButton})
        if (Platform::Button* b = button.Get()) b->SetInteractable(value);
    if (const LevelEntity* level = _level.Get())
        for (const auto& tile : level->DigitEntities())
            if (DigitElement* t = tile.Get()) t->SetInteractable(value, kLockReason);
    for (const auto& [sign, op] : _operatorElements)
        if (OperatorElement* o = op.Get()) o->SetInteractable(value, kLockReason);
}

// Starts the current step at the first tap still needed. For "25 + 2", it points at 25 when 25 is
// not selected, at + when 25 is selected, and at 2 when + is chosen as well. A step past the end
// or one that does not parse switches the guide off.
void LevelExtension_Tutorial::IterateMove() {
    const LevelExtension_Input* input = _inputController.Get();
    const LevelEntity* level = _level.Get();
    _step = _stepIndex < static_cast<int>(_steps.size())
                ? StepParts::Parse(_steps[static_cast<size_t>(_stepIndex)])
                : std::nullopt;
    if (!input || !level || !_step) {
        SetEnabled(false);
        return;
    }
    // The result of the step before is selected already when it is the operand
    // (and, after an undo, the operator may be chosen already too).
    const DigitElement* selected = input->SelectedDigit();
    // Numbers are compared, not tiles, so a selected tile with the right number will do even if
    // another tile shows the same one.
    if (!selected || selected->Number() != _step->First) {
        PointAt(BoardTiles::FirstShown(*level, _step->First), Phase::FirstOperand);
        return;
    }
    const auto op = _operatorElements.find(_step->Sign);
    if (op != _operatorElements.end() && op->second.Get() && input->ChosenOperator() == op->second.Get())
        PointAtSecondOperand();
    else
        PointAtOperator();
}

// A sign without an operator tile becomes null, which PointAt takes as the end of the guide.
void LevelExtension_Tutorial::PointAtOperator() {
    const auto op = _operatorElements.find(_step->Sign);
    PointAt(op == _operatorElements.end() ? nullptr : op->second.Get(), Phase::Operator);
}

void LevelExtension_Tutorial::PointAtSecondOperand() {
    const LevelExtension_Input* input = _inputController.Get();
    const LevelEntity* level = _level.Get();
    Platform::Log::Debug("Operand: " + std::to_string(_step->Second));
    PointAt(level && input ? BoardTiles::FirstShown(*level, _step->Second, input->SelectedDigit()) : nullptr,
            Phase::SecondOperand);
}

// Frees this one element and touches no other lock, so callers must have locked the board
// beforehand. Needs _step, which the line of text and the hand's clear areas are worked out from.
void LevelExtension_Tutorial::PointAt(ButtonElement* element, Phase phase) {
    if (!element) {
        // The board no longer matches the solution: nothing left to show.
        SetEnabled(false);
        return;
    }
    // The first tap of a step reads "Tap 9", the ones after "then +".
    const bool startsStep =
        phase == Phase::FirstOperand || (phase == Phase::Operator && _phase != Phase::FirstOperand);
    // Overwritten only after startsStep has read the previous phase: the operator reads "then +"
    // after FirstOperand, but "Tap +" after Moving, when the result was already selected.
    _phase = phase;
    _pointed = element;
    element->SetInteractable(true, kLockReason);
    ShowHand(true);
    if (Platform::Text* text = _stepText.Get()) text->SetText(StepLine(phase, startsStep));
    if (HandIndicatorElement* hand = _handIndicatorElement.Get())
        hand->Point(element->gameObject(), KeepClearFor(*element, phase));
    // _tap holds one connection, so the guide listens to a single pointed element at a time.
    _tap = element->Selected.Subscribe(this, &LevelExtension_Tutorial::OnPointedTapped);
}

// For "25 + 2" tapped from the start, the lines are "Tap 25", "then +" and "then 2". The sign goes
// through ShownSign to match the buttons.
std::string LevelExtension_Tutorial::StepLine(Phase phase, bool startsStep) const {
    const auto op = OperationFromSign(_step->Sign);
    const std::string what = phase == Phase::Operator && op ? std::string(ShownSign(*op))
                             : phase == Phase::FirstOperand ? std::to_string(_step->First)
                                                            : std::to_string(_step->Second);
    return (startsStep ? "Tap " : "then ") + what;
}

std::vector<HandIndicatorElement::KeepClear> LevelExtension_Tutorial::KeepClearFor(
    const ButtonElement& element, Phase phase) const {
    const Platform::Vector2 centre = Platform::UiTree::WorldCenter(element.transform());
    // The rectangle is corner, then size: a centre at (300, 200) gives x 240, y 140 and 120 each
    // way.
    std::vector<HandIndicatorElement::KeepClear> keepClear{
        {{centre.x - kNumberHalf, centre.y - kNumberHalf, 2.0f * kNumberHalf, 2.0f * kNumberHalf},
         kNumberWeight}};
    const ButtonElement* next = NextControl(phase);
    const LevelExtension_Input* input = _inputController.Get();
    const void* selected = input ? input->SelectedDigit() : nullptr;
    auto keep = [&](const Platform::RectTransform& t, const void* control, float weight) {
        // Controls are compared as plain addresses, so ButtonElement has to stay at the start of
        // the tile and operator objects; otherwise the pointed element would not be recognised. It
        // is left out because the square above already stands for it.
        if (control == &element) return;
        keepClear.push_back({t.WorldRect(), control == next ? kNextWeight : weight});
    };
    if (const LevelEntity* level = _level.Get())
        for (const auto& tile : level->DigitEntities())
            if (const DigitElement* t = tile.Get(); t && t->gameObject().ActiveInHierarchy())
                keep(t->transform(), t, t == selected ? kSelectedWeight : kTileWeight);
    for (const auto& [sign, op] : _operatorElements)
        if (const OperatorElement* o = op.Get()) keep(o->transform(), o, kButtonWeight);
    if (const Platform::Button* submit = _submitButton.Get())
        keep(submit->transform(), submit, kButtonWeight);
    return keepClear;
}

// With "25 + 2" followed by "27 x 3", the first operand leads to +, the operator to the 2 tile,
// and the second operand to x, taking the result 27 as already selected. After the last step there
// is no next control.
ButtonElement* LevelExtension_Tutorial::NextControl(Phase phase) const {
    const LevelEntity* level = _level.Get();
    const LevelExtension_Input* input = _inputController.Get();
    if (!level || !input || !_step) return nullptr;
    auto sign = [this](const std::string& s) -> ButtonElement* {
        const auto op = _operatorElements.find(s);
        return op == _operatorElements.end() ? nullptr : op->second.Get();
    };
    switch (phase) {
        case Phase::FirstOperand:
            return sign(_step->Sign);
        case Phase::Operator:
            return BoardTiles::FirstShown(*level, _step->Second, input->SelectedDigit());
        case Phase::SecondOperand: {
            const size_t next = static_cast<size_t>(_stepIndex) + 1;
            const auto after = next < _steps.size() ? StepParts::Parse(_steps[next]) : std::nullopt;
            return after ? sign(after->Sign) : nullptr;
        }
        case Phase::Moving:
            break;
    }
    return nullptr;
}

void LevelExtension_Tutorial::OnRefused(ButtonElement*) {
    // Nothing is pointed at while a move plays out, so a refused tap then moves no hand.
    if (!_pointed) return;
    if (HandIndicatorElement* hand = _handIndicatorElement.Get()) hand->Nudge();
}

void LevelExtension_Tutorial::OnPointedTapped(ButtonElement*) {
    _tap.Disconnect();
    _pointed.Reset();
    ShowHand(false);
    // Locks the element just tapped again, since PointAt freed it and will free only the next one.
    ToggleElements(false);
    switch (_phase) {
        case Phase::FirstOperand:
            PointAtOperator();
            break;
        case Phase::Operator:
            PointAtSecondOperand();
            break;
        case Phase::SecondOperand:
            // From here OnActiveDigitChanged counts this step as made, so an undo during the delay
            // is noticed.
            _phase = Phase::Moving;
            // The wait lets the merge finish, so that IterateMove looks at the board with the
            // result on it.
            _delay = Essentials::Extensions::ComponentExtensions::DoAfterTime(this, _moveIterationDelay,
                                                                              [this] { NextStep(); });
            break;
        case Phase::Moving:
            break;
    }
}

void LevelExtension_Tutorial::OnActiveDigitChanged(DigitElement*) {
    const LevelExtension_Input* input = _inputController.Get();
    if (!input) return;
    // The history drops an undone move before the board announces the selection.
    const int made = static_cast<int>(input->History().size());
    // With _stepIndex at 2, the history should hold 2 moves while pointing and 3 while Moving.
    // Ordinary selection changes meet that and return below; only a shorter history means an undo.
    const int guided = _stepIndex + (_phase == Phase::Moving ? 1 : 0);
    if (made >= guided) return;
    // A move was undone: point again from the step the board is back at.
    _tap.Disconnect();
    _pointed.Reset();
    // A delay left running would call NextStep and push the guide past the step it has just gone
    // back to.
    StopRoutine(_delay);
    ShowHand(false);
    ToggleElements(false);
    // Each step is one move, so the number of moves left is also the index of the step to show,
    // even after several undos.
    _stepIndex = made;
    IterateMove();
}

void LevelExtension_Tutorial::NextStep() {
    ++_stepIndex;
    if (_stepIndex < static_cast<int>(_steps.size()))
        IterateMove();
    else
        SetEnabled(false);
}

// May run again after the guide has ended, as from OnDisable. The _locked test then keeps it from
// enabling buttons that something else has disabled since.
void LevelExtension_Tutorial::Stop() {
    _tap.Disconnect();
    _undo.Disconnect();
    _refusals.Clear();
    _pointed.Reset();
    StopRoutine(_delay);
    _running = false;
    ShowHand(false);
    if (_locked) ToggleElements(true);
}

void LevelExtension_Tutorial::ShowHand(bool shown) {
    if (HandIndicatorElement* hand = _handIndicatorElement.Get()) hand->gameObject().SetActive(shown);
    if (Platform::Text* text = _stepText.Get()) text->gameObject().SetActive(shown);
}

}  // namespace Game::Behaviours
