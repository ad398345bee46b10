#pragma once

#include "platform/device/INotificationPermission.h"

namespace Platform {

// A desktop game posts no notifications: the permission is never held, and
// each request is one log line ("Notifications: permission requested") so
// runs and scripts can still see it happen.
class DesktopNotificationPermission : public INotificationPermission {
public:
    bool IsGranted() const override { return false; }
    void Request() override;
};

}  // namespace Platform
