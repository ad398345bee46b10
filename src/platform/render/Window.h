#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Display.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

struct WindowOptions {
    std::string title = "Numora";
    Vector2Int size{450, 800};  // window points
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    Vector2 designSize = DesignSize;
    CanvasScaling scaling = CanvasScaling::Expand;
};

// A real SDL window. Frames are drawn into a texture at the drawable's pixel
// size (sharp on HiDPI) on a canvas of the window's shape (or letterboxed into
// the design area), then shown; the texture keeps the last finished frame for
// screenshots.
class Window final : public Display {
public:
    // Logs the reason and returns null when there is no video or no renderer.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window() override;

    void BeginFrame(Color clearColour) override;
    void EndFrame() override;
    bool Screenshot(const std::string& path) override;
    void SetKeepAwake(bool keepAwake) override;
    bool Headless() const override { return false; }
    // Drawable size in pixels (larger than Size() on HiDPI).
    Vector2Int OutputSize() const override;

    // Window size in points, as mouse events report positions.
    Vector2Int Size() const;
    // Window points (pointer positions) <-> design space.
    Vector2 WindowToDesign(Vector2 windowPoint) const;
    Vector2 DesignToWindow(Vector2 designPoint) const;
    // Touch positions come normalised to 0..1 of the window.
    Vector2 NormalizedToDesign(Vector2 normalized) const;

    bool KeepAwake() const { return _keepAwake; }
    // Presentation waits for the display's refresh; when false the frame loop must pace itself.
    bool VSync() const { return _vsync; }
    std::uint32_t Id() const;
    SDL_Window* Handle() const { return _window; }

private:
    Window() = default;
    // The mapping for the drawable's size now (it may have changed since the last frame).
    Letterbox MappingNow() const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _frame = nullptr;
    Vector2Int _frameSize{};
    bool _keepAwake = true;
    bool _vsync = false;
    bool _videoStarted = false;
};

}  // namespace Platform
