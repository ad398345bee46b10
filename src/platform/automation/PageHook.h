#pragma once

#include <functional>

#include "platform/math/Vector2.h"

namespace Platform {

class Engine;
class UiSystem;

// What the browser page offers its tests as window.numora: the UI tree as
// dump-ui writes it, where a named object is on the page, and one script
// command at a time through the same runner as --script. The desktop has
// its command line for that, so there Attach does nothing.
class PageHook {
public:
    // Maps a point of the design space to the window (CSS pixels in the page).
    using ToWindow = std::function<Vector2(Vector2 design)>;

    static void Attach(UiSystem& ui, Engine& engine, ToWindow toWindow);
};

}  // namespace Platform
