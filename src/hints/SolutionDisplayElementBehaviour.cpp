/*
 * Rebuilds a list of moves each time the component is enabled: the old rows go first, then the
 * input's solution steps are read and the template is copied once per step. _solutionSteps holds a
 * reference to each row built, and both Clear and RowCount work from it.
 */
#include "hints/SolutionDisplayElementBehaviour.h"

#include <string>

#include "hints/MoveText.h"
#include "platform/ui/Graphic.h"
#include "play/LevelExtension_Input.h"

namespace Game::Behaviours {

void SolutionDisplayElementBehaviour::OnEnable() {
    Clear();
    const LevelExtension_Input* input = _levelInput.Get();
    Platform::GameObject* container = _container.Get();
    const Platform::GameObject* look = _textTemplate.Get();
    // Clear has already run, so a missing reference leaves an empty list, and the caption keeps
    // its former text.
    if (!input || !container || !look) return;
    const auto& moves = input->GetSolutionSteps();
    // The caption is optional, and zero moves take the plural.
    if (Platform::Text* caption = _caption.Get())
        caption->SetText(moves.size() == 1 ? "Your move" : "Your moves");
    for (size_t i = 0; i < moves.size(); ++i) {
        Platform::GameObject* row = Platform::Instantiate(*look, container);
        row->SetName("Move" + std::to_string(i + 1));
        Platform::RectTransform& t = row->transform();
        t.SetAnchorMin({0.0f, 0.0f});
        t.SetAnchorMax({1.0f, 0.0f});
        t.SetPivot({0.5f, 0.0f});
        t.SetSizeDelta({0.0f, _rowHeight});
        t.SetAnchoredPosition({0.0f, _rowHeight * static_cast<float>(i)});
        if (auto* text = row->GetComponent<Platform::Text>()) text->SetText(MoveText(moves[i]));
        row->SetActive(true);
        _solutionSteps.emplace_back(row);
    }
}

void SolutionDisplayElementBehaviour::Clear() {
    for (const auto& instance : _solutionSteps) {
        // A row whose reference no longer resolves is skipped, but its entry is still dropped
        // below.
        if (Platform::GameObject* row = instance.Get()) {
            row->SetActive(false);
            Platform::Destroy(row);
        }
    }
    _solutionSteps.clear();
}

}  // namespace Game::Behaviours
