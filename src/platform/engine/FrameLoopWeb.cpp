#include "platform/engine/FrameLoop.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace Platform {
namespace {

struct Loop {
    FrameLoop::Frame frame;
    int undrawn = 0;
    bool idle = false;
};

Loop& TheLoop() {
    // Lives as long as the page: the loop never hands control back.
    static Loop loop;
    return loop;
}

// Idle, the loop runs from a timer a few times a second, for the game's
// timed work: the page asks for no display frames, which cost the browser
// more than the game's idle frames themselves.
void SetIdle(Loop& loop, bool idle) {
    if (idle == loop.idle) return;
    loop.idle = idle;
    if (idle)
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, FrameLoop::kIdlePause.count());
    else
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

void RunOneFrame(void* state) {
    Loop& loop = *static_cast<Loop*>(state);
    const std::optional<bool> drew = loop.frame();
    if (!drew) {
        emscripten_cancel_main_loop();
        return;
    }
    loop.undrawn = *drew ? 0 : loop.undrawn + 1;
    SetIdle(loop, loop.undrawn >= FrameLoop::kUndrawnBeforeIdle);
}

}  // namespace

// The page calls this on a touch, a click, a key, a resize or when it shows
// again: the next frame is the next display frame, not the idle timer's.
extern "C" EMSCRIPTEN_KEEPALIVE void numora_frames_wake() {
    Loop& loop = TheLoop();
    loop.undrawn = 0;
    if (!loop.frame || !loop.idle) return;
    SetIdle(loop, false);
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
