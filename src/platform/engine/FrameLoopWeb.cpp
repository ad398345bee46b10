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

void RunOneFrame(void* state) {
    Loop& loop = *static_cast<Loop*>(state);
    const std::optional<bool> drew = loop.frame();
    if (!drew) {
        emscripten_cancel_main_loop();
        return;
    }
    loop.undrawn = *drew ? 0 : loop.undrawn + 1;
    const bool idle = loop.undrawn >= FrameLoop::kUndrawnBeforeIdle;
    if (idle != loop.idle) {
        loop.idle = idle;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, idle ? 3 : 1);
    }
}

}  // namespace

void FrameLoop::Run(Frame frame, Pace) {
    // Lives as long as the page: the loop never hands control back.
    static Loop loop;
    loop.frame = std::move(frame);
    emscripten_set_main_loop_arg(&RunOneFrame, &loop, 0, true);
}

}  // namespace Platform
