/*
 * Starts the engine services asynchronously with analytics switched on, then marks them ready and
 * raises Initialized, on which actions held by DoAfterInitialize run.
 */
#include "analytics/EngineAnalyticsController.h"

#include <utility>

#include "analytics/DoAfterReady.h"
#include "analytics/GameEventClock.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/log/Log.h"

namespace Game::Controllers {

void EngineAnalyticsController::Start() {
    // Set before the services start, so that the game's clock is already in place for their first
    // events.
    Korvanta::AnalyticsHelper::UseGameClockForEvents();
    Platform::Analytics::InitializationOptions options;
    options.analyticsOnStart = true;
    options.environmentName = EnvironmentName;
    Platform::Analytics::AnalyticsServices::Current().Engine().InitializeAsync(
        std::move(options), [this, alive = std::weak_ptr<bool>(_alive)](std::error_code error) {
            if (!alive.expired()) OnServicesStarted(error);
        });
}

void EngineAnalyticsController::OnServicesStarted(std::error_code error) {
    if (error) {
        Platform::Log::Error("Engine services could not start: " + error.message());
        return;
    }
    Platform::Log::Info("Engine analytics service initialized");
    // The flag goes up before the event: an action added by a listener then runs directly instead
    // of waiting for an event already being raised.
    _initialized = true;
    Initialized.Raise();
}

void EngineAnalyticsController::DoAfterInitialize(std::function<void()> action) {
    Korvanta::AnalyticsHelper::DoAfterReady(_initialized, Initialized, std::move(action));
}

}  // namespace Game::Controllers
