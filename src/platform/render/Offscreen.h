#pragma once

#include "platform/render/Display.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace Platform {

// Frames drawn by SDL's software renderer into a surface in memory: no display
// server and no video subsystem needed, for headless runs and tests.
class Offscreen final : public Display {
public:
    // Half the design size: sharp enough to read, quick to draw.
    static constexpr Vector2Int DefaultSize{540, 960};

    // Throws std::invalid_argument for a size that is not positive.
    explicit Offscreen(Vector2Int size = DefaultSize, Vector2 designSize = DesignSize,
                       CanvasScaling scaling = CanvasScaling::Letterbox);
    ~Offscreen() override;

    void BeginFrame(Color clearColour) override;
    void EndFrame() override;
    bool Screenshot(const std::string& path) override;
    void SetKeepAwake(bool) override {}
    bool Headless() const override { return true; }
    Vector2Int OutputSize() const override { return _size; }

    // A new surface of `size` (as a window being resized); the next frame draws on it.
    void Resize(Vector2Int size);

    // The pixel at an output position (after EndFrame); transparent black outside.
    Color ReadPixel(int x, int y) const;
    SDL_Surface* Surface() const { return _surface; }

private:
    void Open();

    Vector2Int _size;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace Platform
