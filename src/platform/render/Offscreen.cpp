/*
 * Runs the frame cycle against a surface in memory through SDL's software renderer. Open() builds
 * the mapping, surface, renderer and canvas in that order, for both the constructor and Resize().
 * BeginFrame() clears and starts the canvas, EndFrame() pushes its drawing into the surface, and
 * Screenshot() and ReadPixel() then read that surface. When no renderer could be made, the frame
 * calls do nothing.
 */
#include "platform/render/Offscreen.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/render/PngFile.h"

namespace Platform {

Offscreen::Offscreen(Vector2Int size, Vector2 designSize, CanvasScaling scaling) : _size(size) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("Offscreen size must be positive");
    _designSize = designSize;
    _scaling = scaling;
    Open();
}

void Offscreen::Resize(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("Offscreen size must be positive");
    // The same size keeps the current pixels, and a call between BeginFrame and EndFrame is
    // ignored, since the canvas is still drawing on the old surface.
    if (size == _size || _inFrame) return;
    _canvas.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    // Open() can return early, so the freed pointers are cleared first; otherwise the destructor
    // would free them again.
    _renderer = nullptr;
    _surface = nullptr;
    _size = size;
    Open();
}

void Offscreen::Open() {
    // A 540x960 surface for a 1080x1920 design gives scale 0.5 and offset 0.
    _box = Letterbox::For(_scaling, _designSize, {static_cast<float>(_size.x), static_cast<float>(_size.y)});
    // No alpha channel: frames are opaque, so screenshots are too.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGB888);
    if (!_surface) {
        Log::Error(std::string("Offscreen surface could not be created: ") + SDL_GetError());
        return;
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        Log::Error(std::string("Offscreen renderer could not be created: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _canvas = std::make_unique<Platform::Canvas>(_renderer, _surface);
}

Offscreen::~Offscreen() {
    _canvas.reset();  // its textures belong to the renderer
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void Offscreen::BeginFrame(Color clearColour) {
    if (!_renderer) return;
    _inFrame = true;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, clearColour.R8(), clearColour.G8(), clearColour.B8(), 255);
    SDL_RenderClear(_renderer);
    _canvas->Begin(_box);
}

void Offscreen::EndFrame() {
    if (!_renderer) return;
    _canvas->Flush();
    // The software renderer queues commands; presenting runs them into the surface.
    SDL_RenderPresent(_renderer);
    _inFrame = false;
}

bool Offscreen::Screenshot(const std::string& path) {
    if (!_surface) {
        Log::Error("Screenshot failed: no offscreen surface");
        return false;
    }
    // Commands still queued in the renderer must reach the surface before its pixels are read.
    if (_renderer) SDL_RenderFlush(_renderer);
    return SavePng(_surface, path);
}

Color Offscreen::ReadPixel(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _size.x || y >= _size.y) return Color::Clear();
    if (_renderer) SDL_RenderFlush(_renderer);
    // Rows are `pitch` bytes apart, which may be more than width * 4.
    const auto* row =
        static_cast<const Uint8*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, _surface->format, &r, &g, &b);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

}  // namespace Platform
