/*
 * Logs the request and returns; no prompt appears and no state changes.
 */
#include "platform/device/DesktopNotificationPermission.h"

#include "platform/log/Log.h"

namespace Platform {

void DesktopNotificationPermission::Request() {
    Log::Info("Notifications: permission requested");
}

}  // namespace Platform
