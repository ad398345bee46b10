/*
 * Opens an SDL window and draws each frame into a texture of the window's pixel size, which is
 * then copied to the screen. BeginFrame() picks the target and mapping, the canvas draws, and
 * EndFrame() flushes, copies and presents. Because the texture outlives the present, Screenshot()
 * can read the last frame afterwards. Pointer conversions work from the window's current size
 * instead of the mapping stored for the frame.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include "platform/log/Log.h"
#include "platform/render/PngFile.h"

namespace Platform {

// Builds the window step by step and returns null on failure. The object exists from the start, so
// an early return runs the destructor, which releases just the parts already made.
std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    std::unique_ptr<Window> window(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    // Records that the destructor owes a matching SDL_QuitSubSystem.
    window->_videoStarted = true;
    window->_designSize = options.designSize;
    window->_scaling = options.scaling;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.x, options.size.y, flags);
    if (!window->_window) {
        Log::Error(std::string("Window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->_window, 180, 320);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    window->_renderer = SDL_CreateRenderer(window->_window, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    // The fallback is a software renderer; only when that fails too does Create give up.
    if (!window->_renderer) {
        Log::Debug(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE | vsync);
    }
    if (!window->_renderer) {
        Log::Error(std::string("Window renderer could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window->_renderer, &info) == 0) {
        // Vsync is a request, so the flag is taken from what the renderer reports.
        window->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Debug(std::string("Window renderer: ") + info.name + (window->_vsync ? ", vsync" : ""));
    }
    SDL_SetRenderDrawBlendMode(window->_renderer, SDL_BLENDMODE_BLEND);
    window->SetKeepAwake(true);
    window->_canvas = std::make_unique<Platform::Canvas>(window->_renderer);
    window->_box = window->MappingNow();
    return window;
}

// Teardown runs in reverse order of creation: the canvas and frame texture depend on the renderer,
// the renderer on the window, and the window on the video subsystem.
Window::~Window() {
    _canvas.reset();
    if (_frame) SDL_DestroyTexture(_frame);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int Window::OutputSize() const {
    int w = 0, h = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    // Falls back to the window's own pixel size when the renderer gives no usable one.
    if ((w <= 0 || h <= 0) && _window) SDL_GetWindowSizeInPixels(_window, &w, &h);
    return {w, h};
}

Vector2Int Window::Size() const {
    int w = 0, h = 0;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

std::uint32_t Window::Id() const {
    return _window ? SDL_GetWindowID(_window) : 0;
}

// Computed afresh from the live window size, so input arriving after a resize but before the next
// BeginFrame maps correctly. A zero size gives scale 0, and conversions to design space then
// return the origin.
Letterbox Window::MappingNow() const {
    int w = 0, h = 0;
    if (_window) SDL_GetWindowSizeInPixels(_window, &w, &h);
    return Letterbox::For(_scaling, _designSize, {static_cast<float>(w), static_cast<float>(h)});
}

void Window::BeginFrame(Color clearColour) {
    if (!_renderer) return;
    // The target must be the window here, because with a texture bound SDL reports that texture's
    // size as the output size.
    SDL_SetRenderTarget(_renderer, nullptr);
    const Vector2Int size = OutputSize();
    // `_inFrame` stays false, so the matching EndFrame() does nothing.
    if (size.x <= 0 || size.y <= 0) return;  // minimised
    // The texture is kept between frames and remade when the size changes. After a failed creation
    // `_frame` is null, so the next frame tries again and this one draws straight to the window.
    if (!_frame || size != _frameSize) {
        if (_frame) SDL_DestroyTexture(_frame);
        _frame =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        _frameSize = size;
        if (!_frame) Log::Error(std::string("Frame texture could not be created: ") + SDL_GetError());
    }
    if (_frame) SDL_SetRenderTarget(_renderer, _frame);
    _box = Letterbox::For(_scaling, _designSize, {static_cast<float>(size.x), static_cast<float>(size.y)});
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, clearColour.R8(), clearColour.G8(), clearColour.B8(), 255);
    SDL_RenderClear(_renderer);
    _canvas->Begin(_box);
    _inFrame = true;
}

void Window::EndFrame() {
    // Also covers a frame that BeginFrame() skipped.
    if (!_renderer || !_inFrame) return;
    // Pending drawing must go out while the frame texture is still the target.
    _canvas->Flush();
    _inFrame = false;
    if (_frame) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        // The frame replaces what is in the window, so its alpha must play no part in the copy.
        SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer, _frame, nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer);
}

bool Window::Screenshot(const std::string& path) {
    if (!_renderer || !_frame) {
        Log::Error("Screenshot failed: no frame has been drawn");
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, _frameSize.x, _frameSize.y, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) {
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    // Reading takes pixels from the current target, so the frame texture is bound for the read and
    // the earlier target put back, whether or not the read worked.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, _frame);
    const int read =
        SDL_RenderReadPixels(_renderer, nullptr, surface->format->format, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(_renderer, previous);
    bool ok = read == 0;
    if (!ok) {
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
    } else {
        ok = SavePng(surface, path);
    }
    SDL_FreeSurface(surface);
    return ok;
}

// Switches the system screen saver through SDL, so Create() calls it only after the video
// subsystem has started.
void Window::SetKeepAwake(bool keepAwake) {
    _keepAwake = keepAwake;
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// Events come in points while the mapping works in pixels, so both sizes are needed. With 540x960
// points over 1080x1920 pixels and a 1080x1920 design, point (270, 480) becomes pixel (540, 960)
// and design (540, 960).
Vector2 Window::WindowToDesign(Vector2 windowPoint) const {
    const Vector2Int points = Size();
    return MappingNow().WindowToDesign(windowPoint,
                                       {static_cast<float>(points.x), static_cast<float>(points.y)});
}

Vector2 Window::DesignToWindow(Vector2 designPoint) const {
    const Vector2Int points = Size();
    return MappingNow().DesignToWindow(designPoint,
                                       {static_cast<float>(points.x), static_cast<float>(points.y)});
}

// Takes 0..1 across the whole output, bars included. With a 1080x1920 design letterboxed in
// 1200x1920 pixels, scale is 1 and the left bar 60, so (0.5, 0.5) is pixel (600, 960) and design
// (540, 960).
Vector2 Window::NormalizedToDesign(Vector2 normalized) const {
    const Letterbox box = MappingNow();
    return box.OutputToDesign({normalized.x * box.outputSize.x, normalized.y * box.outputSize.y});
}

}  // namespace Platform
