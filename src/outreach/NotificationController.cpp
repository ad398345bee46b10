/*
 * Settles on a permission object at Awake, keeping one set earlier, then asks through a routine.
 * The fallback comes first because the routine uses the pointer unchecked.
 */
#include "outreach/NotificationController.h"

namespace Game::Controllers {

void NotificationController::Awake() {
    if (!_permission) _permission = &_desktopPermission;
    if (_requestAuthorizationOnAwake) RequestAuthorization();
}

void NotificationController::RequestAuthorization() {
    StartRoutine(RequestRoutine());
}

Platform::Routine NotificationController::RequestRoutine() {
    if (!_permission->IsGranted()) _permission->Request();
    co_await Platform::NextFrame{};
}

}  // namespace Game::Controllers
