/*
 * Declares a toggle part that mirrors the value as a word: the base's calls arrive in
 * OnValueChanged, which passes them to UpdateText.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "services/toggles/ToggleExtensionBehaviour.h"

namespace Game::Behaviours {

// Writes "ON" or "OFF" next to a toggle.
class ToggleExtension_StateText
    : public Platform::Clonable<ToggleExtension_StateText, ToggleExtensionBehaviour> {
public:
    // ---- set in the scene ----
    Platform::Text* GetText() const { return _text.Get(); }
    // Does not write to the new text; that waits for the next UpdateText.
    void SetText(Platform::Text* text) { Platform::UiTree::SetRef(_text, text); }
    // ----

    void OnValueChanged(bool value) override { UpdateText(value); }
    // Changes the word only; the toggle keeps its value.
    void UpdateText(bool value);
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Platform::Text> _text;
};

}  // namespace Game::Behaviours
