#include "hints/LevelExtension_Tutorial.h"

#include "framework/extensions/ComponentExtensions.h"
#include "hints/BoardTiles.h"
#include "hints/HandIndicatorElement.h"
#include "levels/SolutionReplay.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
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

}  // namespace

void LevelExtension_Tutorial::OnEnable() {
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &LevelExtension_Tutorial::OnLevelUpdated);
}

void LevelExtension_Tutorial::OnDisable() {
    _live.Clear();
    Stop();
}

void LevelExtension_Tutorial::OnLevelUpdated(bool) {
    // Whatever was being guided has left the board.
    if (_running) Stop();
    const AppData& data = AppData::Instance();
    if (!IsFirstClassicLevel(data.Chapter(), data.Level())) {
        SetEnabled(false);
        return;
    }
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
    ToggleElements(false);
    _stepIndex = 0;
    _steps = SolutionReplay::SplitSteps(level->Data()->Solution);
    if (LevelExtension_Input* input = _inputController.Get())
        _undo = input->ActiveDigitChanged.Subscribe(this, &LevelExtension_Tutorial::OnActiveDigitChanged);
    IterateMove();
}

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

void LevelExtension_Tutorial::PointAt(ButtonElement* element, Phase phase) {
    if (!element) {
        // The board no longer matches the solution: nothing left to show.
        SetEnabled(false);
        return;
    }
    _phase = phase;
    _pointed = element;
    element->SetInteractable(true, kLockReason);
    ShowHand(true);
    if (HandIndicatorElement* hand = _handIndicatorElement.Get()) hand->Point(element->gameObject());
    _tap = element->Selected.Subscribe(this, &LevelExtension_Tutorial::OnPointedTapped);
}

void LevelExtension_Tutorial::OnPointedTapped(ButtonElement*) {
    _tap.Disconnect();
    _pointed.Reset();
    ShowHand(false);
    ToggleElements(false);
    switch (_phase) {
        case Phase::FirstOperand:
            PointAtOperator();
            break;
        case Phase::Operator:
            PointAtSecondOperand();
            break;
        case Phase::SecondOperand:
            _phase = Phase::Moving;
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
    const int guided = _stepIndex + (_phase == Phase::Moving ? 1 : 0);
    if (made >= guided) return;
    // A move was undone: point again from the step the board is back at.
    _tap.Disconnect();
    _pointed.Reset();
    StopRoutine(_delay);
    ShowHand(false);
    ToggleElements(false);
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

void LevelExtension_Tutorial::Stop() {
    _tap.Disconnect();
    _undo.Disconnect();
    _pointed.Reset();
    StopRoutine(_delay);
    _running = false;
    ShowHand(false);
    if (_locked) ToggleElements(true);
}

void LevelExtension_Tutorial::ShowHand(bool shown) {
    if (HandIndicatorElement* hand = _handIndicatorElement.Get()) hand->gameObject().SetActive(shown);
}

}  // namespace Game::Behaviours
