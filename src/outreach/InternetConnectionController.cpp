/*
 * Answers direct queries and runs a repeating check, both over one shared flag. The check
 * announces only a difference from the state last recorded by either of them: with true recorded
 * and false read, it stores false and raises false, then stays quiet until the reading differs
 * again.
 */
#include "outreach/InternetConnectionController.h"

#include "framework/controllers/CoroutineController.h"
#include "platform/device/ConnectivityMonitor.h"

namespace Essentials::Controllers {

bool InternetConnectionController::Ask() {
    return Platform::ConnectivityMonitor::Current()->HasConnection();
}

bool InternetConnectionController::HasConnection() {
    _hasConnection = Ask();
    return _hasConnection;
}

void InternetConnectionController::Awake() {
    CoroutineController::StartCoroutine(CheckRoutine(), kCheckRoutineKey, false, "Base");
}

Platform::Routine InternetConnectionController::CheckRoutine() {
    for (;;) {
        co_await Platform::WaitForSecondsRealtime(kCheckInterval);
        const bool now = Ask();
        if (now == _hasConnection) continue;
        _hasConnection = now;
        StatusChanged.Raise(now);
    }
}

}  // namespace Essentials::Controllers
