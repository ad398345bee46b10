/*
 * Calls frames back to back on the caller's thread until one gives no answer, pacing between them.
 */
#include "platform/engine/FrameLoop.h"

namespace Platform {

void FrameLoop::Run(Frame frame, Pace pace) {
    for (;;) {
        const TimePoint started = std::chrono::steady_clock::now();
        const std::optional<bool> drew = frame();
        if (!drew) return;
        if (pace) pace(started, *drew);
    }
}

}  // namespace Platform
