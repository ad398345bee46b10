#include "analytics/GameEventClock.h"

#include <chrono>

#include "platform/analytics/EventClock.h"
#include "record/AppData.h"

namespace Korvanta::AnalyticsHelper {

void UseGameClockForEvents() {
    Platform::Analytics::SetEventClock([] {
        using namespace std::chrono;
        const sys_seconds game = Essentials::Controllers::AppData::UtcNow();
        const system_clock::time_point host = system_clock::now();
        // The game's clock counts whole seconds: while it is the host's, the host's milliseconds stay.
        return floor<seconds>(host) == game ? host : system_clock::time_point(game);
    });
}

}  // namespace Korvanta::AnalyticsHelper
