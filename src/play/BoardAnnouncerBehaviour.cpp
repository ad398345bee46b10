/*
 * Turns level and input events into spoken lines for a screen reader. Enabling subscribes the
 * handlers and disabling drops them all. Each handler gathers the current state from the level,
 * the input or the session, has BoardSpeech word it and passes the text to Platform::Announce. The
 * move and selection handlers share _arriving, which keeps the result of a move from being spoken
 * a second time when its tile becomes selected.
 */
#include "play/BoardAnnouncerBehaviour.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "config/Config.h"
#include "levels/LevelData_Move.h"
#include "levels/LevelData_Time.h"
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
    // Without a level nothing is subscribed, and the component stays silent until it is enabled
    // again with one set.
    if (!level) return;
    _live += level->Updated.Subscribe(this, &BoardAnnouncerBehaviour::OnPlaced);
    _live += level->Completed.Subscribe(this, &BoardAnnouncerBehaviour::OnEnd);
    // A level without an input extension still has its placement and its end announced.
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

// Collects the numbers of the active tiles in the level's own order. Missing and inactive tiles
// are skipped and equal numbers are kept, so two tiles showing 6 give two entries.
std::vector<int> BoardAnnouncerBehaviour::BoardNumbers() const {
    std::vector<int> numbers;
    if (const LevelEntity* level = _level.Get())
        for (const auto& ref : level->DigitEntities())
            if (const DigitElement* tile = ref.Get(); tile && tile->gameObject().ActiveSelf())
                numbers.push_back(tile->Number());
    return numbers;
}

void BoardAnnouncerBehaviour::OnPlaced(bool) {
    // Cleared before the early return, so a result pending from the previous board cannot silence
    // a selection on the new one.
    _arriving.reset();
    const LevelEntity* level = _level.Get();
    const ILevelSession* session = ILevelSession::Current();
    if (!level || !level->Data() || !session) return;
    const LevelData* data = level->Data().get();
    // The flag passed with the event is ignored: a reload is announced in full, just like a new
    // level.
    std::string line =
        BoardSpeech::Level(session->ChapterNo(), session->LevelNo(), data->TargetNumber, BoardNumbers());
    // The mode's limit shows over the board from the start; so it is said.
    if (const auto* moves = dynamic_cast<const Models::LevelData_Move*>(data))
        line += " " + BoardSpeech::MoveBudget(moves->MoveCount);
    else if (const auto* timed = dynamic_cast<const Models::LevelData_Time*>(data))
        line += " " + BoardSpeech::Clock(static_cast<int>(std::lround(timed->Time)));
    Platform::Announce(session->IsShared() ? "Shared level. " + line : line);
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
    // The newest step is the move just made; the empty check above is what makes back() valid.
    const Models::SolutionStep& step = input->GetSolutionSteps().back();
    // Has to be set before the result tile is selected, or OnSelection would read the number out
    // again.
    _arriving = step.Result;
    // BoardSpeech::Move takes the operands out and puts the result in, so it is given the plain
    // list of tiles.
    Platform::Announce(BoardSpeech::Move(step, BoardNumbers()));
}

void BoardAnnouncerBehaviour::OnUndo() {
    // An undone result is no longer awaited; left set, it could mute a later selection of the same
    // number.
    _arriving.reset();
    Platform::Announce(BoardSpeech::Undone(BoardNumbers()));
}

void BoardAnnouncerBehaviour::OnEnd(bool success) {
    const LevelEntity* level = _level.Get();
    const ILevelSession* session = ILevelSession::Current();
    if (!level || !level->Data() || !session) return;
    // The final number is used both for the stars and for the distance.
    const int number = level->SelectedNumber();
    // The distance is a magnitude, so 81 and 85 are both 2 away from a target of 83. Widening to
    // long long before subtracting keeps far-apart ints from overflowing.
    Platform::Announce(
        BoardSpeech::End(success, session->GetStarCount(number), Models::Config::LevelMaxStarCount,
                         std::llabs(static_cast<long long>(level->Data()->TargetNumber) - number)));
}

}  // namespace Game::Behaviours
