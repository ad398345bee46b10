#include "platform/engine/FrameLoop.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace Platform {
namespace {

// How the frames come: every display frame, or from a timer.
enum class Pace { Display, Idle, LongIdle };

struct Loop {
    FrameLoop::Frame frame;
    int undrawn = 0;
    Pace pace = Pace::Display;
};

Loop& TheLoop() {
    // Lives as long as the page: the loop never hands control back.
    static Loop loop;
    return loop;
}

// Idle, the loop runs from a timer, for the game's timed work: the page asks
// for no display frames, which cost the browser more than the game's idle
// frames themselves.
void SetPace(Loop& loop, Pace pace) {
    if (pace == loop.pace) return;
    loop.pace = pace;
    if (pace == Pace::Display)
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    else
        emscripten_set_main_loop_timing(
            EM_TIMING_SETTIMEOUT,
            static_cast<int>(
                (pace == Pace::Idle ? FrameLoop::kIdlePause : FrameLoop::kLongIdlePause).count()));
}

Pace PaceAfter(int undrawn) {
    if (undrawn >= FrameLoop::kUndrawnBeforeLongIdle) return Pace::LongIdle;
    return undrawn >= FrameLoop::kUndrawnBeforeIdle ? Pace::Idle : Pace::Display;
}

void RunOneFrame(void* state) {
    Loop& loop = *static_cast<Loop*>(state);
    const std::optional<bool> drew = loop.frame();
    if (!drew) {
        emscripten_cancel_main_loop();
        return;
    }
    loop.undrawn = *drew ? 0 : loop.undrawn + 1;
    SetPace(loop, PaceAfter(loop.undrawn));
}

}  // namespace

// The page calls this on a touch, a click, a key, a resize or when it shows
// again: the next frame is the next display frame, not the idle timer's.
extern "C" EMSCRIPTEN_KEEPALIVE void numora_frames_wake() {
    Loop& loop = TheLoop();
    loop.undrawn = 0;
    if (!loop.frame || loop.pace == Pace::Display) return;
    SetPace(loop, Pace::Display);
    // Restarting the loop drops the timer already set, so the frame comes at once.
    emscripten_pause_main_loop();
    emscripten_resume_main_loop();
}

void FrameLoop::Run(Frame frame, Pace) {
    Loop& loop = TheLoop();
    loop.frame = std::move(frame);
    emscripten_set_main_loop_arg(&RunOneFrame, &loop, 0, true);
}

}  // namespace Platform
