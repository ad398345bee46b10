#include "platform/analytics/GameAnalyticsSdk.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/analytics/EventLine.h"

namespace Platform::Analytics {
namespace {

using Json = nlohmann::ordered_json;

Json Event(const char* category) {
    Json line = Json::object();
    line["time"] = UtcTimestamp(std::chrono::system_clock::now());
    line["category"] = category;
    return line;
}

std::string Dump(const Json& line) {
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Start";
}

bool GameAnalyticsSdk::Initialize() {
    if (!_initialized) _initialized = !_queue->Open();
    return _initialized;
}

void GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                           std::string_view progression2, std::string_view progression3) {
    Json line = Event("progression");
    line["status"] = ToString(status);
    line["progression"] = Json::array({progression1, progression2, progression3});
    _queue->Append(Dump(line));
}

void GameAnalyticsSdk::AddDesignEvent(std::string_view eventId) {
    Json line = Event("design");
    line["id"] = eventId;
    _queue->Append(Dump(line));
}

void GameAnalyticsSdk::AddDesignEvent(std::string_view eventId, double value) {
    Json line = Event("design");
    line["id"] = eventId;
    line["value"] = value;
    _queue->Append(Dump(line));
}

void GameAnalyticsSdk::AddDesignEvent(std::string_view eventId, std::span<const Field> customFields) {
    Json line = Event("design");
    line["id"] = eventId;
    Json fields = Json::object();
    for (const auto& [name, value] : customFields) fields[name] = value;
    line["fields"] = std::move(fields);
    _queue->Append(Dump(line));
}

}  // namespace Platform::Analytics
