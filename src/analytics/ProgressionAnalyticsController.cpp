/*
 * Starts the game-analytics service synchronously, on load or on request, and releases the actions
 * waiting in DoAfterInitialize once it is up.
 */
#include "analytics/ProgressionAnalyticsController.h"

#include <utility>

#include "analytics/DoAfterReady.h"
#include "analytics/GameEventClock.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/log/Log.h"

namespace Game::Controllers {

void ProgressionAnalyticsController::Awake() {
    if (_initializeOnLoad) Initialize();
}

void ProgressionAnalyticsController::Initialize() {
    // The desktop asks no tracking question: the service starts at once.
    StartService();
}

void ProgressionAnalyticsController::StartService() {
    // Several callbacks lead here and may come one after another; only the first success starts
    // the service and raises Initialized. After a failure the next call tries again.
    if (_initialized) return;
    Korvanta::AnalyticsHelper::UseGameClockForEvents();
    if (!Platform::Analytics::AnalyticsServices::Current().Game().Initialize()) {
        Platform::Log::Error(
            "<color=orange>Game analytics could not start: its events cannot be kept</color>");
        return;
    }
    _initialized = true;
    Initialized.Raise();
}

void ProgressionAnalyticsController::DoAfterInitialize(std::function<void()> action) {
    Korvanta::AnalyticsHelper::DoAfterReady(_initialized, Initialized, std::move(action));
}

}  // namespace Game::Controllers
