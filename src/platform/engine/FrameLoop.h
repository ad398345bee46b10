#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace Platform {

// Who calls the frames. On the desktop a plain loop runs them and sleeps
// between them; in the browser the page's animation frames call them (a
// page may not block). There, once kUndrawnBeforeIdle frames in a row have
// drawn nothing, a timer calls them every kIdlePause instead, and every
// kLongIdlePause once kUndrawnBeforeLongIdle have, until a frame draws or
// the page wakes the loop (input, a resize, the page shown again).
class FrameLoop {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // Runs one frame: no answer ends the run, else whether it drew.
    using Frame = std::function<std::optional<bool>()>;
    // Waits after a frame that began at `started` until the next is due (desktop only).
    using Pace = std::function<void(TimePoint started, bool drew)>;

    // Frames that draw nothing in a row before the browser slows the loop, and its pace then.
    // The short pause keeps work that draws nothing for a while (a splash's
    // wait, a scene loading) nearly as quick as with every frame.
    static constexpr int kUndrawnBeforeIdle = 30;
    static constexpr std::chrono::milliseconds kIdlePause{50};
    static constexpr int kUndrawnBeforeLongIdle = kUndrawnBeforeIdle + 60;
    static constexpr std::chrono::milliseconds kLongIdlePause{250};

    // On the desktop returns once the run ends. In the browser it never
    // returns: the frames go on from the page, and what lives on the
    // caller's stack stays alive with them.
    static void Run(Frame frame, Pace pace);
};

}  // namespace Platform
