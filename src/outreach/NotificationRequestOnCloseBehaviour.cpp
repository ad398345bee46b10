/*
 * A press only sets a flag, and OnDisable makes the request if it finds the flag set. The flag is
 * reset on both sides, so a press counts for one showing only.
 */
#include "outreach/NotificationRequestOnCloseBehaviour.h"

#include "outreach/NotificationController.h"
#include "platform/ui/Button.h"

namespace Game::Behaviours {

void NotificationRequestOnCloseBehaviour::OnEnable() {
    _pressed = false;
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe([this] { _pressed = true; });
}

void NotificationRequestOnCloseBehaviour::OnDisable() {
    _live.Clear();
    if (!_pressed) return;
    _pressed = false;
    if (auto* notifications = Controllers::NotificationController::Instance())
        notifications->RequestAuthorization();
}

}  // namespace Game::Behaviours
