#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/render/Offscreen.h"

namespace RenderTest {

using Platform::Canvas;
using Platform::Color;
using Platform::Offscreen;

inline constexpr Color Background{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// One frame into a square offscreen whose design space equals its pixels.
inline void DrawFrame(Offscreen& screen, const std::function<void(Canvas&)>& draw, Color clear = Background) {
    screen.BeginFrame(clear);
    draw(screen.Canvas());
    screen.EndFrame();
}

// Red channel, 0..255, of a pixel.
inline int RedAt(const Offscreen& screen, int x, int y) {
    return screen.ReadPixel(x, y).R8();
}

// Red values along a horizontal or vertical run of pixels.
inline std::vector<int> RedRun(const Offscreen& screen, int x0, int y0, int x1, int y1) {
    std::vector<int> values;
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / std::max(steps, 1);
        const int y = y0 + (y1 - y0) * i / std::max(steps, 1);
        values.push_back(RedAt(screen, x, y));
    }
    return values;
}

// Pixels strictly between empty and full along a run: the width of an anti-aliased edge.
inline int PartialCount(const std::vector<int>& run) {
    int partial = 0;
    for (int v : run) partial += (v > 8 && v < 247) ? 1 : 0;
    return partial;
}

}  // namespace RenderTest
