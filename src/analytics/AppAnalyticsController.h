#pragma once

#include <functional>
#include <memory>

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/analytics/AppAnalyticsSdk.h"
#include "platform/engine/Event.h"

namespace Korvanta {

// Starts the app-analytics service when created and tells the game once it
// is ready. Every analytics event waits for it, and so does the remote
// configuration. A service whose dependencies are not available never
// becomes ready: what waits on it waits for the rest of the run.
class AppAnalyticsController : public Essentials::Utilities::SingletonBehaviour<AppAnalyticsController> {
public:
    Platform::Event<> Initialized;  // once, when the service has become ready

    bool IsInitialized() const { return _initialized; }
    // Asks the service to check its dependencies; the answer comes on the main thread.
    void Initialize();
    // At once when ready (a null action is ignored), else once when
    // Initialized fires; actions queued before then run in the order queued.
    void DoAfterInitialize(std::function<void()> action);

protected:
    void Awake() override { Initialize(); }

private:
    void OnDependenciesChecked(Platform::Analytics::DependencyStatus status);

    bool _initialized = false;
    bool _checking = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // answers find it gone once destroyed
};

}  // namespace Korvanta
