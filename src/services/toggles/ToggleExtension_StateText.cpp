/*
 * Writes the toggle's value as a word into the text element, if one is set.
 */
#include "services/toggles/ToggleExtension_StateText.h"

#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

void ToggleExtension_StateText::UpdateText(bool value) {
    if (Platform::Text* text = _text.Get()) text->SetText(value ? "ON" : "OFF");
}

void ToggleExtension_StateText::RemapReferences(const Platform::CloneMap& map) {
    // Keeps the toggle reference mapped too, since the base holds it.
    ToggleExtensionBehaviour::RemapReferences(map);
    Platform::UiTree::SetRef(_text, map.Map(_text.Get()));
}

}  // namespace Game::Behaviours
