#pragma once

#include <functional>
#include <memory>
#include <system_error>

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Event.h"

namespace Game::Controllers {

// Starts the engine's analytics when the scene starts (after every
// component has been created) and tells the game once it is ready. A
// failure is logged and leaves it not ready for the run.
class EngineAnalyticsController
    : public Essentials::Utilities::SingletonBehaviour<EngineAnalyticsController> {
public:
    static constexpr const char* EnvironmentName = "production";

    Platform::Event<> Initialized;  // once, when the service has become ready

    bool IsInitialized() const { return _initialized; }
    void DoAfterInitialize(std::function<void()> action);

protected:
    void Start() override;

private:
    void OnServicesStarted(std::error_code error);

    bool _initialized = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // answers find it gone once destroyed
};

}  // namespace Game::Controllers
