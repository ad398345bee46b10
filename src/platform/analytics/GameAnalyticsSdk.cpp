/*
 * Builds each event as JSON text by hand and appends it to the queue as one line. Begin writes the
 * time and category and leaves the object open; each Add method adds its own members and the
 * closing brace. The Add methods do not look at the result of Initialize, because the queue keeps
 * lines appended before it is open.
 */
#include "platform/analytics/GameAnalyticsSdk.h"

#include <chrono>

#include "platform/analytics/EventClock.h"
#include "platform/analytics/EventLine.h"
#include "platform/analytics/JsonText.h"

namespace Platform::Analytics {
namespace {

// {"time":"...","category":"<category>", ... the caller closes it.
std::string Begin(const char* category) {
    std::string line;
    line.reserve(160);
    line += "{\"time\":\"";
    line += UtcTimestamp(EventTime());
    line += "\",\"category\":\"";
    // Written without escaping, so a category must hold no quotes, backslashes or control
    // characters; the callers pass plain literals.
    line += category;
    line += '"';
    return line;
}

// Leaves the object open after "id", so each overload can add "value", "fields" or nothing before
// closing it.
std::string Design(std::string_view eventId) {
    std::string line = Begin("design");
    line += ",\"id\":";
    JsonText::AppendString(line, eventId);
    return line;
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
    // Open returns an error code, which `!` turns into true for no error. It runs on the calling
    // thread, and after a success it is not called again.
    if (!_initialized) _initialized = !_queue->Open();
    return _initialized;
}

void GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                           std::string_view progression2, std::string_view progression3) {
    std::string line = Begin("progression");
    line += ",\"status\":\"";
    line += ToString(status);
    line += "\",\"progression\":[";
    // All three parts are written even when empty, so the array has three entries and a part's
    // position keeps its meaning.
    JsonText::AppendString(line, progression1);
    line.push_back(',');
    JsonText::AppendString(line, progression2);
    line.push_back(',');
    JsonText::AppendString(line, progression3);
    line += "]}";
    _queue->Append(line);
}

void GameAnalyticsSdk::AddDesignEvent(std::string_view eventId) {
    std::string line = Design(eventId);
    line.push_back('}');
    _queue->Append(line);
}

void GameAnalyticsSdk::AddDesignEvent(std::string_view eventId, double value) {
    std::string line = Design(eventId);
    line += ",\"value\":";
    JsonText::AppendNumber(line, value);
    line.push_back('}');
    _queue->Append(line);
}

void GameAnalyticsSdk::AddDesignEvent(std::string_view eventId, std::span<const Field> customFields) {
    std::string line = Design(eventId);
    line += ",\"fields\":{";
    // The comma goes before each field but the first, giving {"a":1,"b":2}; no fields give {}.
    // Repeated names are not merged.
    for (std::size_t i = 0; i < customFields.size(); ++i) {
        if (i > 0) line.push_back(',');
        JsonText::AppendString(line, customFields[i].first);
        line.push_back(':');
        JsonText::AppendInteger(line, customFields[i].second);
    }
    line += "}}";
    _queue->Append(line);
}

}  // namespace Platform::Analytics
