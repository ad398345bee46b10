/*
 * Brings up the app-analytics service in two steps: Initialize requests a dependency check, and
 * its answer either logs an error or enables collection, marks the service ready and raises
 * Initialized, which releases the waiting actions.
 */
#include "analytics/AppAnalyticsController.h"

#include <string>
#include <utility>

#include "analytics/DoAfterReady.h"
#include "analytics/GameEventClock.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/log/Log.h"

namespace Korvanta {

using Platform::Analytics::AnalyticsServices;
using Platform::Analytics::DependencyStatus;

void AppAnalyticsController::Initialize() {
    AnalyticsHelper::UseGameClockForEvents();
    // Repeated calls during a check or after success do nothing more. A failed check leaves both
    // flags false, so a later call checks again.
    if (_initialized || _checking) return;
    _checking = true;
    AnalyticsServices::Current().App().CheckAndFixDependenciesAsync(
        [this, alive = std::weak_ptr<bool>(_alive)](DependencyStatus status) {
            if (!alive.expired()) OnDependenciesChecked(status);
        });
}

void AppAnalyticsController::OnDependenciesChecked(DependencyStatus status) {
    _checking = false;
    if (status != DependencyStatus::Available) {
        Platform::Log::Error(std::string("<color=orange>Could not resolve all app analytics dependencies: ") +
                             Platform::Analytics::ToString(status) + "</color>");
        return;
    }
    Platform::Log::Info("<color=orange>Set analytics collection enabled</color>");
    AnalyticsServices::Current().App().SetAnalyticsCollectionEnabled(true);
    Platform::Log::Info("<color=orange>App analytics initialized</color>");
    // Set before the event, so a listener that calls DoAfterInitialize gets its action run at
    // once.
    _initialized = true;
    Initialized.Raise();
}

void AppAnalyticsController::DoAfterInitialize(std::function<void()> action) {
    AnalyticsHelper::DoAfterReady(_initialized, Initialized, std::move(action));
}

}  // namespace Korvanta
