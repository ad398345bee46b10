#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/analytics/EventQueue.h"

namespace Platform::Analytics {

enum class ProgressionStatus { Start, Complete, Fail };
const char* ToString(ProgressionStatus status);  // "Start", "Complete", "Fail"

// The game-analytics service: progression events (a status and three
// progression names) and design events (an identifier, alone, with a value
// or with custom fields), one line each in its queue:
//   {"time","category":"progression","status","progression":[three names]}
//   {"time","category":"design","id"[,"value"][,"fields":{name: integer}]}
// Main thread.
class GameAnalyticsSdk {
public:
    using Field = std::pair<std::string, int>;

    explicit GameAnalyticsSdk(std::shared_ptr<IEventQueue> queue) : _queue(std::move(queue)) {}

    // Starts the service; true once its queue can keep events.
    bool Initialize();
    bool IsInitialized() const { return _initialized; }

    void AddProgressionEvent(ProgressionStatus status, std::string_view progression1,
                             std::string_view progression2, std::string_view progression3);
    void AddDesignEvent(std::string_view eventId);
    void AddDesignEvent(std::string_view eventId, double value);
    // The fields in the order given.
    void AddDesignEvent(std::string_view eventId, std::span<const Field> customFields);

private:
    std::shared_ptr<IEventQueue> _queue;
    bool _initialized = false;
};

}  // namespace Platform::Analytics
