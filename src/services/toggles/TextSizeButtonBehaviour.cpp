/*
 * Steps the text size without keeping a copy of it: each press reads the stored size, writes the
 * next one, and redraws the label from the store. Button and label are each optional, so either
 * can be set first or left out.
 */
#include "services/toggles/TextSizeButtonBehaviour.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "services/toggles/AccessibilitySettings.h"

namespace Game::Behaviours {

using Controllers::AccessibilitySettings;

void TextSizeButtonBehaviour::SetButton(Platform::Button* button) {
    Platform::UiTree::SetRef(_button, button);
    // A button set while active is listened to at once; OnEnable drops the previous connection
    // first, so one press makes one step.
    if (IsActiveAndEnabled()) OnEnable();
}

void TextSizeButtonBehaviour::SetLabel(Platform::Text* label) {
    Platform::UiTree::SetRef(_label, label);
    Show();
}

void TextSizeButtonBehaviour::OnEnable() {
    _clicked.Disconnect();
    if (Platform::Button* button = _button.Get()) _clicked = button->onClick.Subscribe([this] { Step(); });
    Show();
}

void TextSizeButtonBehaviour::Step() {
    // From a stored 125 this writes 150, and from 150 it writes 100.
    AccessibilitySettings::SetTextScale(
        AccessibilitySettings::NextTextScale(AccessibilitySettings::TextScale()));
    Show();
}

void TextSizeButtonBehaviour::Show() {
    if (Platform::Text* label = _label.Get())
        label->SetText(std::to_string(AccessibilitySettings::TextScale()) + "%");
}

// Both references go through the clone map, so that a copy can serve the copied button and label.
void TextSizeButtonBehaviour::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_button, map.Map(_button.Get()));
    Platform::UiTree::SetRef(_label, map.Map(_label.Get()));
}

}  // namespace Game::Behaviours
