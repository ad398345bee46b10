/*
 * Holds one process-wide clock behind a mutex, so it can be replaced while other threads stamp
 * events.
 */
#include "platform/analytics/EventClock.h"

#include <mutex>
#include <utility>

namespace Platform::Analytics {
namespace {

struct ClockState {
    std::mutex mutex;
    std::function<SystemTime()> now;
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

void SetEventClock(std::function<SystemTime()> now) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.now = std::move(now);
}

SystemTime EventTime() {
    ClockState& s = State();
    std::function<SystemTime()> now;
    {
        // Only the copy is made under the lock; a clock that itself calls SetEventClock would
        // otherwise deadlock.
        std::lock_guard lock(s.mutex);
        now = s.now;
    }
    return now ? now() : std::chrono::system_clock::now();
}

}  // namespace Platform::Analytics
