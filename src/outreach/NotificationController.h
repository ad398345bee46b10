#pragma once

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/device/DesktopNotificationPermission.h"
#include "platform/device/INotificationPermission.h"
#include "platform/engine/Routine.h"

namespace Game::Controllers {

// Asks the system for permission to post notifications. The answer is not
// recorded: the system keeps it, and decides whether to prompt at all.
class NotificationController : public Essentials::Utilities::SingletonBehaviour<NotificationController> {
public:
    // ---- set in the scene ----
    bool _requestAuthorizationOnAwake = false;
    // Where the request goes; without one, the desktop's logged request.
    Platform::INotificationPermission* Permission() const { return _permission; }
    void SetPermission(Platform::INotificationPermission* permission) { _permission = permission; }
    // ----

    // Runs the request on this controller: asks when the permission is not
    // held, then lets a frame pass.
    void RequestAuthorization();

protected:
    void Awake() override;

private:
    Platform::Routine RequestRoutine();

    Platform::INotificationPermission* _permission = nullptr;
    Platform::DesktopNotificationPermission _desktopPermission;
};

}  // namespace Game::Controllers
