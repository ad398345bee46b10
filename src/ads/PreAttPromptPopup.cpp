/*
 * Shows a popup with one button and runs the caller's action shortly after the tap. Show stores
 * the action and resets the tap guard, so the popup can be used again.
 */
#include "ads/PreAttPromptPopup.h"

#include <utility>

#include "framework/extensions/ComponentExtensions.h"
#include "platform/ui/Button.h"

namespace Game::Behaviours {

void PreAttPromptPopup::Show(std::function<void()> onContinue) {
    _onContinue = std::move(onContinue);
    _continuing = false;
    if (Platform::GameObject* container = _container.Get()) container->SetActive(true);
}

void PreAttPromptPopup::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &PreAttPromptPopup::OnContinue);
}

void PreAttPromptPopup::OnDisable() {
    _live.Clear();
}

void PreAttPromptPopup::OnContinue() {
    // Further taps are ignored, so the action is scheduled once per Show.
    if (_continuing) return;
    _continuing = true;
    Essentials::Extensions::ComponentExtensions::DoAfterTime(this, kContinueDelay, [this] {
        // Taken out of the member before it runs, so the action may itself call Show with a new
        // one.
        auto action = std::exchange(_onContinue, nullptr);
        // Its work is done: what follows takes its place.
        if (Platform::GameObject* container = _container.Get()) container->SetActive(false);
        if (action) action();
    });
}

}  // namespace Game::Behaviours
