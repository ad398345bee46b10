#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>

#include "platform/analytics/AnalyticsParameter.h"
#include "platform/analytics/EventQueue.h"

namespace Platform::Analytics {

// Whether the app-analytics service has what it needs: here, a queue it can write.
enum class DependencyStatus { Available, UnavailablePermission, UnavailableOther };

const char* ToString(DependencyStatus status);  // "Available", "UnavailablePermission", ...
DependencyStatus StatusFor(std::error_code openError);

// The app-analytics service: named events with parameters, one line each in
// its queue ({"time","name","params"}). Main thread.
class AppAnalyticsSdk {
public:
    explicit AppAnalyticsSdk(std::shared_ptr<IEventQueue> queue) : _queue(std::move(queue)) {}

    // Makes sure events can be kept; the status arrives on the main thread.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);
    // Collection is on unless switched off; events logged while it is off are dropped.
    void SetAnalyticsCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    bool AnalyticsCollectionEnabled() const { return _collectionEnabled; }

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value);
    void LogEvent(std::string_view name, std::span<const Parameter> parameters);

private:
    std::shared_ptr<IEventQueue> _queue;
    bool _collectionEnabled = true;
};

}  // namespace Platform::Analytics
