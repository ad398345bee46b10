#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace Platform {
class IClock;
}

namespace App {

// The game's UTC clock when a run is told when it starts (NUMORA_NOW): it
// reads that instant at the start and runs on with the run's own clock, so
// a headless run's days pass with its frames.
struct UtcStart {
    static constexpr const char* kVariable = "NUMORA_NOW";

    // An ISO-8601 UTC time such as "2026-12-25T09:00:00Z": date, 'T', time
    // to the second, then 'Z' or "+00:00"; a fraction of a second is taken
    // and dropped. None for anything else, out-of-range fields included, and
    // for an instant on a day the record cannot write (in UTC or locally).
    static std::optional<std::chrono::sys_seconds> Parse(std::string_view text);

    // Reads `start` now and runs on with `clock` (which must outlive it), up
    // to the last instant the record can write, where it stays.
    static std::function<std::chrono::sys_seconds()> ClockFrom(std::chrono::sys_seconds start,
                                                               const Platform::IClock& clock);
};

}  // namespace App
