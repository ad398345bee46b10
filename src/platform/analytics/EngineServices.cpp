/*
 * Opens the queue asynchronously and, if that succeeds and the options ask for it, appends an
 * appStart event before passing the result on.
 */
#include "platform/analytics/EngineServices.h"

#include <chrono>

#include "platform/analytics/EventClock.h"
#include "platform/analytics/EventLine.h"

namespace Platform::Analytics {

void EngineServices::InitializeAsync(InitializationOptions options,
                                     std::function<void(std::error_code)> answer) {
    // The lambda shares ownership of the queue and captures no `this`, so the answer does not need
    // this object alive.
    _queue->OpenAsync(
        [queue = _queue, options = std::move(options), answer = std::move(answer)](std::error_code error) {
            if (!error && options.analyticsOnStart) {
                const Parameter environment{"environment", options.environmentName};
                queue->Append(NamedEventLine(EventTime(), "appStart", {&environment, 1}));
            }
            if (answer) answer(error);
        });
}

}  // namespace Platform::Analytics
