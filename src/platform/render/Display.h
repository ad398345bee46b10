#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Canvas.h"
#include "platform/render/Letterbox.h"

namespace Platform {

// The size of the portrait design space every screen is laid out in.
inline constexpr Vector2 DesignSize{1080.0f, 1920.0f};

// Where frames go: a window on screen or an offscreen surface. Both draw
// through the same Canvas in design space.
class Display {
public:
    virtual ~Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Clears the whole output (bars included) and sets the canvas up for the
    // design area. Draw only between BeginFrame and EndFrame.
    virtual void BeginFrame(Color clearColour) = 0;
    // Shows the frame (window) or finishes it (offscreen).
    virtual void EndFrame() = 0;
    // PNG of the last finished frame; call it between frames (a call inside a
    // frame sees that frame half drawn). Errors are logged; returns false then.
    virtual bool Screenshot(const std::string& path) = 0;
    // Keeps the screen from sleeping while the game runs.
    virtual void SetKeepAwake(bool keepAwake) = 0;
    // No display server involved.
    virtual bool Headless() const = 0;
    // Pixel size of the output.
    virtual Vector2Int OutputSize() const = 0;

    // Usable: its renderer was created.
    bool Valid() const { return _canvas != nullptr; }
    Platform::Canvas& Canvas() { return *_canvas; }
    // The design <-> output pixel map of the current output size.
    const Letterbox& Mapping() const { return _box; }
    bool InFrame() const { return _inFrame; }

protected:
    Display() = default;
    std::unique_ptr<Platform::Canvas> _canvas;
    Letterbox _box;
    Vector2 _designSize = DesignSize;  // the reference the canvas is made from
    CanvasScaling _scaling = CanvasScaling::Letterbox;
    bool _inFrame = false;
};

}  // namespace Platform
