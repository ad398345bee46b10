#include "platform/analytics/SocialSdk.h"

#include <chrono>

#include "platform/analytics/EventClock.h"
#include "platform/analytics/EventLine.h"

namespace Platform::Analytics {

void SocialSdk::Init(std::function<void()> onInitComplete) {
    // The SDK outlives every answer it is given: the services own it until after their queues stop.
    _queue->OpenAsync([this, onInitComplete = std::move(onInitComplete)](std::error_code error) {
        if (error) return;
        _initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void SocialSdk::ActivateApp() {
    _queue->Append(NamedEventLine(EventTime(), "activateApp", {}));
}

}  // namespace Platform::Analytics
