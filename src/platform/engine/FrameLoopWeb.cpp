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

// Idle, the loop runs on every third display frame. (A plain timer instead
// costs less, but then headless Chromium holds touch events back until a
// display frame is asked for, and taps go missing.)
void SetIdle(Loop& loop, bool idle) {
    if (idle == loop.idle) return;
    loop.idle = idle;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, idle ? FrameLoop::kIdleFrameEvery : 1);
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

// The page calls this on a touch, a click or a key: the input is taken on the next display frame.
extern "C" EMSCRIPTEN_KEEPALIVE void numora_frames_wake() {
    Loop& loop = TheLoop();
    loop.undrawn = 0;
    if (loop.frame) SetIdle(loop, false);
}

void FrameLoop::Run(Frame frame, Pace) {
    Loop& loop = TheLoop();
    loop.frame = std::move(frame);
    emscripten_set_main_loop_arg(&RunOneFrame, &loop, 0, true);
}

}  // namespace Platform
