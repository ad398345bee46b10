#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"

namespace Platform {

class Canvas;

// What UI elements draw through. The canvas walk sets each object's world
// transform, so elements draw in their own rect (relative to the pivot).
// Every frame is recorded through this interface first (DrawList) and then
// replayed on a CanvasPainter, which forwards to the render layer; so a
// graphic draws only through these calls, never on the canvas directly.
class UiPainter {
public:
    virtual ~UiPainter() = default;

    // Replaces the current transform with this design-space map until the pop.
    virtual void PushTransform(const Affine2D& world) = 0;
    virtual void PopTransform() = 0;
    // Limits drawing to a rect of the current space (its bounding box on screen).
    virtual void PushClip(Rect rect) = 0;
    virtual void PopClip() = 0;

    virtual void DrawSprite(const Sprite& sprite, Rect rect, Color color, const ImageFill& fill) = 0;
    virtual void DrawText(std::string_view text, Rect rect, const TextStyle& style, Color color) = 0;
    // Outline inside the rect.
    virtual void StrokeRoundedRect(Rect rect, float radius, float width, Color color) = 0;
    virtual void DrawLine(Vector2 from, Vector2 to, float width, Color color) = 0;
};

// Draws on the render layer's Canvas (between the display's BeginFrame and EndFrame).
class CanvasPainter final : public UiPainter {
public:
    explicit CanvasPainter(Canvas& canvas) : _canvas(canvas) {}

    void PushTransform(const Affine2D& world) override;
    void PopTransform() override;
    void PushClip(Rect rect) override;
    void PopClip() override;
    void DrawSprite(const Sprite& sprite, Rect rect, Color color, const ImageFill& fill) override;
    void DrawText(std::string_view text, Rect rect, const TextStyle& style, Color color) override;
    void StrokeRoundedRect(Rect rect, float radius, float width, Color color) override;
    void DrawLine(Vector2 from, Vector2 to, float width, Color color) override;

private:
    Canvas& _canvas;
    int _depth = 0;
};

}  // namespace Platform
