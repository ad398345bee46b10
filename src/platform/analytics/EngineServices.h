#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/analytics/EventQueue.h"

namespace Platform::Analytics {

struct InitializationOptions {
    std::string environmentName;
    bool analyticsOnStart = false;  // the engine's analytics records the start of the run
};

// The engine's own services, of which analytics is the one used: started
// asynchronously, they record the start of the run in their queue
// ({"time","name":"appStart","params":{"environment"}}) when asked to.
class EngineServices {
public:
    explicit EngineServices(std::shared_ptr<IEventQueue> queue) : _queue(std::move(queue)) {}

    // No error: started. The answer arrives on the main thread.
    void InitializeAsync(InitializationOptions options, std::function<void(std::error_code)> answer);

private:
    std::shared_ptr<IEventQueue> _queue;
};

}  // namespace Platform::Analytics
