/*
 * Takes a snapshot of the level on screen for code that plays it: numbers, selection and chosen
 * operator as plain values, plus pointers to the objects to tap. Read copies everything at one
 * moment and follows no later change, so it has to be called again after each move. The object
 * pointers are not owned and go stale when the scene drops its objects.
 */
#include "numora-soak/LiveBoard.h"

#include "levels/LevelData.h"
#include "platform/engine/GameObject.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/OperatorElement.h"

namespace Soak {

std::optional<LiveBoard> LiveBoard::Read(const Game::Behaviours::LevelEntity& level) {
    const auto& data = level.Data();
    if (!data) return std::nullopt;
    LiveBoard board;
    board.state.target = data->TargetNumber;
    board.mode = data->Mode;
    const Game::Behaviours::LevelExtension_Input* input = level.Input();
    // A level without an input part still gives a board, with nothing selected, no operator, not
    // blocked and no undo.
    const Game::Behaviours::DigitElement* selected = input ? input->SelectedDigit() : nullptr;
    for (const auto& ref : level.DigitEntities()) {
        Game::Behaviours::DigitElement* tile = ref.Get();
        // A tile that is gone or inactive still fills its place in both lists, so one index means
        // the same slot in each. Tiles 3, a merged one and 7 give the slots 3, none, 7.
        const bool present = tile && tile->gameObject().ActiveSelf();
        // Taken before the push below, so the size is this tile's own index. A selected tile that
        // is inactive leaves the selection at -1.
        if (present && tile == selected) board.state.selected = static_cast<int>(board.tiles.size());
        board.state.slots.push_back(present ? std::optional<int>(tile->Number()) : std::nullopt);
        board.tiles.push_back(present ? &tile->gameObject() : nullptr);
    }
    // Operators are stored by their mode and not by their order in the level; a mode without a
    // live operator stays null.
    for (const auto& ref : level.Operators())
        if (Game::Behaviours::OperatorElement* op = ref.Get())
            board.operators[static_cast<size_t>(op->Mode())] = &op->gameObject();
    if (input) {
        if (const Game::Behaviours::OperatorElement* chosen = input->ChosenOperator())
            board.state.chosen = chosen->Mode();
        board.blocked = input->InputBlocked();
        board.undoable = static_cast<int>(input->History().size());
    }
    return board;
}

}  // namespace Soak
