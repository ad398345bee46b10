/*
 * Builds the spoken sentence in two passes over the panel's objects: a depth-first search for a
 * title, then a walk over the buttons for their labels. Either part may be missing, and a panel
 * with neither gives an empty string.
 */
#include "screens/PanelSpeech.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {
namespace {

// The text of the first active object named "Title" under `object`.
const Platform::Text* TitleOf(const Platform::GameObject& object) {
    for (const Platform::GameObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        if (child->Name() == "Title")
            if (const auto* text = child->GetComponentInChildren<Platform::Text>()) return text;
        // A child's whole subtree is searched before its next sibling, so a deep title under the
        // first child wins over a shallow one under the second.
        if (const Platform::Text* text = TitleOf(*child)) return text;
    }
    return nullptr;
}

}  // namespace

std::string PanelSpeech(const Platform::GameObject& panel) {
    std::string speech;
    if (const Platform::Text* title = TitleOf(panel); title && !title->GetText().empty())
        speech = title->GetText() + ". ";
    std::string buttons;
    for (const Platform::Button* button : panel.GetComponentsInChildren<Platform::Button>()) {
        const auto* label = button->gameObject().GetComponentInChildren<Platform::Text>();
        // An icon-only button has no words to read out and is left out, as is a disabled one.
        if (!button->IsInteractable() || !label || label->GetText().empty()) continue;
        buttons += (buttons.empty() ? "Buttons: " : ", ") + label->GetText();
    }
    return buttons.empty() ? speech : speech + buttons + ".";
}

}  // namespace Game::Behaviours
