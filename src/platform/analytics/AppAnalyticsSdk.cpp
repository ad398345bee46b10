/*
 * Turns named events into JSON lines for a shared queue, and the queue's open error into a
 * dependency status. The shorter LogEvent forms end in the span one, which alone checks the
 * collection switch, so a dropped event never reaches the queue. Logging need not wait for the
 * dependency check: the queue keeps lines appended before it is open.
 */
#include "platform/analytics/AppAnalyticsSdk.h"

#include <string>
#include <utility>

#include "platform/analytics/EventClock.h"
#include "platform/analytics/EventLine.h"

namespace Platform::Analytics {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

// Errors about access rights are told apart from the rest: a read-only file system gives
// UnavailablePermission, a full disk UnavailableOther.
DependencyStatus StatusFor(std::error_code openError) {
    if (!openError) return DependencyStatus::Available;
    if (openError == std::errc::permission_denied || openError == std::errc::operation_not_permitted ||
        openError == std::errc::read_only_file_system)
        return DependencyStatus::UnavailablePermission;
    return DependencyStatus::UnavailableOther;
}

void AppAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    _queue->OpenAsync([answer = std::move(answer)](std::error_code error) {
        if (answer) answer(StatusFor(error));
    });
}

void AppAnalyticsSdk::LogEvent(std::string_view name) {
    LogEvent(name, std::span<const Parameter>{});
}

void AppAnalyticsSdk::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) {
    const Parameter parameter{std::string(parameterName), value};
    // The span points at the local parameter, which lives until this call returns.
    LogEvent(name, std::span<const Parameter>(&parameter, 1));
}

void AppAnalyticsSdk::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    if (!_collectionEnabled) return;
    _queue->Append(NamedEventLine(EventTime(), name, parameters));
}

}  // namespace Platform::Analytics
