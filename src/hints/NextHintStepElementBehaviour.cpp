/*
 * Numbers a hint row and passes its button's purchase on to an action supplied by whoever fills
 * the row. The button is listened to only while the row is enabled, and the action is looked up at
 * the moment of purchase, so Set may come before or after enabling.
 */
#include "hints/NextHintStepElementBehaviour.h"

#include <utility>

#include "hints/UnlockNextHintButtonBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

void NextHintStepElementBehaviour::OnEnable() {
    if (UnlockNextHintButtonBehaviour* button = _hintButton.Get())
        _live += button->Consumed.Subscribe(this, &NextHintStepElementBehaviour::OnHintConsumed);
}

void NextHintStepElementBehaviour::OnDisable() {
    _live.Clear();
}

void NextHintStepElementBehaviour::Set(int index, std::function<void()> onHintConsumed) {
    if (Platform::Text* text = _indexText.Get()) text->SetText(std::to_string(index));
    _onHintConsumed = std::move(onHintConsumed);
}

void NextHintStepElementBehaviour::OnHintConsumed() {
    // The action rebuilds the rows, this one included: it runs from a copy.
    if (auto action = _onHintConsumed) action();
}

// Points a copied row at its own button and text instead of the template's.
void NextHintStepElementBehaviour::RemapReferences(const Platform::CloneMap& map) {
    _hintButton = map.Map(_hintButton.Get());
    _indexText = map.Map(_indexText.Get());
}

}  // namespace Game::Behaviours
