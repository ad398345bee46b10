/*
 * Fills the sheet with one text row per move the level input reports, with a separator between
 * neighbours. The placeholder then follows from the row count alone.
 */
#include "hints/YourMovesElementBehaviour.h"

#include <string>

#include "hints/MoveText.h"
#include "platform/ui/Graphic.h"
#include "play/LevelExtension_Input.h"

namespace Game::Behaviours {

void YourMovesElementBehaviour::PopulateSteps() {
    Clear();
    const LevelExtension_Input* input = _input.Get();
    const Platform::GameObject* look = _textTemplate.Get();
    if (input && look) {
        const auto& moves = input->GetSolutionSteps();
        for (size_t i = 0; i < moves.size(); ++i) {
            if (i > 0) AddSeparator();
            // Row names count from one: index 0 becomes "Move1".
            Platform::GameObject* row = AddRow(*look, "Move" + std::to_string(i + 1));
            if (auto* text = row ? row->GetComponent<Platform::Text>() : nullptr)
                text->SetText(MoveText(moves[i]));
        }
    }
    // Runs outside the block above, so the placeholder is also updated when the input or the
    // template is missing.
    if (Platform::GameObject* empty = _emptyText.Get()) empty->SetActive(RowCount() == 0);
}

}  // namespace Game::Behaviours
