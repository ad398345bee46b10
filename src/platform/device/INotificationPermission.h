#pragma once

namespace Platform {

// The system's permission to post notifications (on Android 13 and later,
// "android.permission.POST_NOTIFICATIONS"). Asking shows the system prompt
// when the system wants one; the answer comes back through the system only.
class INotificationPermission {
public:
    virtual ~INotificationPermission() = default;
    virtual bool IsGranted() const = 0;
    virtual void Request() = 0;
};

}  // namespace Platform
