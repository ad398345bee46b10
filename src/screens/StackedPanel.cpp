#include "screens/StackedPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace Game::Behaviours {

namespace {

// A button a tap could press now: shown, enabled and not under a blocker
// (a loading overlay, a guide) that would take the tap.
bool Pressable(const Platform::Button* button) {
    if (!button || !button->gameObject().ActiveInHierarchy() || !button->IsActiveAndEnabled() ||
        !button->IsInteractable())
        return false;
    const Platform::UiSystem* ui = Platform::UiSystem::Current();
    return !ui || !ui->IsCovered(button->gameObject());
}

}  // namespace

bool StackedPanel::Back() {
    switch (_backRule) {
        case BackRule::None:
            return false;
        case BackRule::Close:
            gameObject().SetActive(false);
            return true;
        case BackRule::PressButton:
            if (Platform::Button* button = _backButton.Get(); Pressable(button)) {
                button->Press();
                return true;
            }
            return false;
    }
    return false;
}

bool StackedPanel::PressPrimary() {
    Platform::Button* button = _primaryButton.Get();
    if (!Pressable(button)) return false;
    button->Press();
    return true;
}

}  // namespace Game::Behaviours
