#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/analytics/EventQueue.h"

namespace Platform::Analytics {

// The social SDK, used for app activations only: each is one line in its
// queue ({"time","name":"activateApp","params":{}}).
class SocialSdk {
public:
    explicit SocialSdk(std::shared_ptr<IEventQueue> queue) : _queue(std::move(queue)) {}

    bool IsInitialized() const { return _initialized; }
    // Completes on the main thread once the queue can keep events; never when it cannot.
    void Init(std::function<void()> onInitComplete);
    void ActivateApp();

private:
    std::shared_ptr<IEventQueue> _queue;
    bool _initialized = false;
};

}  // namespace Platform::Analytics
