#include "play/BoardAnnouncerBehaviour.h"

#include <cstdlib>
#include <utility>

#include "config/Config.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PageAccessibility.h"
#include "play/BoardSpeech.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/LevelSession.h"
#include "play/OperatorElement.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;

void BoardAnnouncerBehaviour::OnEnable() {
    LevelEntity* level = _level.Get();
    if (!level) return;
    _live += level->Updated.Subscribe(this, &BoardAnnouncerBehaviour::OnPlaced);
    _live += level->Completed.Subscribe(this, &BoardAnnouncerBehaviour::OnEnd);
    if (LevelExtension_Input* input = level->Input()) {
        _live += input->ActiveDigitChanged.Subscribe(this, &BoardAnnouncerBehaviour::OnSelection);
        _live += input->OperatorChanged.Subscribe(this, &BoardAnnouncerBehaviour::OnOperator);
        _live += input->OperationMade.Subscribe(this, &BoardAnnouncerBehaviour::OnMove);
        _live += input->RolledBack.Subscribe(this, &BoardAnnouncerBehaviour::OnUndo);
    }
}

void BoardAnnouncerBehaviour::OnDisable() {
    _live.Clear();
}

std::vector<int> BoardAnnouncerBehaviour::BoardNumbers() const {
    std::vector<int> numbers;
    if (const LevelEntity* level = _level.Get())
        for (const auto& ref : level->DigitEntities())
            if (const DigitElement* tile = ref.Get(); tile && tile->gameObject().ActiveSelf())
                numbers.push_back(tile->Number());
    return numbers;
}

void BoardAnnouncerBehaviour::OnPlaced(bool) {
    _arriving.reset();
    const LevelEntity* level = _level.Get();
    const ILevelSession* session = ILevelSession::Current();
    if (!level || !level->Data() || !session) return;
    Platform::Announce(BoardSpeech::Level(session->ChapterNo(), session->LevelNo(),
                                          level->Data()->TargetNumber, BoardNumbers()));
}

void BoardAnnouncerBehaviour::OnSelection(DigitElement* tile) {
    // The result of a move is selected when it lands; the move already said it.
    if (!tile || std::exchange(_arriving, std::nullopt) == tile->Number()) return;
    Platform::Announce(BoardSpeech::Selected(tile->Number()));
}

void BoardAnnouncerBehaviour::OnOperator(OperatorElement* op) {
    if (op) Platform::Announce(BoardSpeech::OperatorWord(op->Mode()));
}

void BoardAnnouncerBehaviour::OnMove() {
    const LevelEntity* level = _level.Get();
    const LevelExtension_Input* input = level ? level->Input() : nullptr;
    if (!input || input->GetSolutionSteps().empty()) return;
    const Models::SolutionStep& step = input->GetSolutionSteps().back();
    _arriving = step.Result;
    Platform::Announce(BoardSpeech::Move(step, BoardNumbers()));
}

void BoardAnnouncerBehaviour::OnUndo() {
    _arriving.reset();
    Platform::Announce(BoardSpeech::Undone(BoardNumbers()));
}

void BoardAnnouncerBehaviour::OnEnd(bool success) {
    const LevelEntity* level = _level.Get();
    const ILevelSession* session = ILevelSession::Current();
    if (!level || !level->Data() || !session) return;
    const int number = level->SelectedNumber();
    Platform::Announce(
        BoardSpeech::End(success, session->GetStarCount(number), Models::Config::LevelMaxStarCount,
                         std::llabs(static_cast<long long>(level->Data()->TargetNumber) - number)));
}

}  // namespace Game::Behaviours
