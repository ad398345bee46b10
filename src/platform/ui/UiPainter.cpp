#include "platform/ui/UiPainter.h"

#include "platform/render/Canvas.h"

namespace Platform {

// The canvas composes pushed transforms with the letterbox base; the walk
// hands over world maps, so each push is one level deep and undone at once.
void CanvasPainter::PushTransform(const Affine2D& world) {
    _canvas.PushTransform(world);
    ++_depth;
}

void CanvasPainter::PopTransform() {
    if (_depth == 0) return;
    _canvas.PopTransform();
    --_depth;
}

void CanvasPainter::PushClip(Rect rect) {
    _canvas.PushClip(rect);
}
void CanvasPainter::PopClip() {
    _canvas.PopClip();
}

void CanvasPainter::DrawSprite(const Sprite& sprite, Rect rect, Color color, const ImageFill& fill) {
    _canvas.DrawSprite(sprite, rect, color, fill);
}

void CanvasPainter::DrawText(std::string_view text, Rect rect, const TextStyle& style, Color color) {
    _canvas.DrawText(text, rect, style, color);
}

void CanvasPainter::StrokeRoundedRect(Rect rect, float radius, float width, Color color) {
    _canvas.StrokeRoundedRect(rect, radius, width, color);
}

void CanvasPainter::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    _canvas.DrawLine(from, to, width, color);
}

}  // namespace Platform
