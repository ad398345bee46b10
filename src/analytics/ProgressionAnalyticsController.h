#pragma once

#include <functional>

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Event.h"

namespace Game::Controllers {

// Starts the game-analytics service (the level funnel and design events) and
// tells the game once it is ready. Only iOS asks the tracking question
// before the start; whatever the answer, the service starts. A service whose
// events cannot be kept never becomes ready.
class ProgressionAnalyticsController
    : public Essentials::Utilities::SingletonBehaviour<ProgressionAnalyticsController> {
public:
    Platform::Event<> Initialized;  // once, when the service has become ready

    // ---- set in the scene ----
    bool _initializeOnLoad = false;  // start when created; else Initialize() is called by the scene
    // ----

    bool IsInitialized() const { return _initialized; }
    void Initialize();
    void DoAfterInitialize(std::function<void()> action);

    // The answers to the tracking question, and the result callback: each starts the service.
    void GameAnalyticsATTListenerNotDetermined() { StartService(); }
    void GameAnalyticsATTListenerRestricted() { StartService(); }
    void GameAnalyticsATTListenerDenied() { StartService(); }
    void GameAnalyticsATTListenerAuthorized() { StartService(); }
    void OnATTResult() { StartService(); }

protected:
    void Awake() override;

private:
    void StartService();

    bool _initialized = false;
};

}  // namespace Game::Controllers
