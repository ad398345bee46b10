/*
 * Draws images and labels for the canvas walk. Both fold colour, tint and group alpha into one
 * colour and return before reaching the painter when nothing would show. Labels also share one
 * process-wide size scale, applied at draw time so the stored style keeps its designed size.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/ui/UiPainter.h"

namespace Platform {

void Image::SetFillAmount(float amount) {
    _fill.amount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(UiPainter& painter, Rect rect, float alpha) {
    const Color c = DrawColor(alpha);
    if (c.a <= 0.0f) return;
    if (_fill.method != FillMethod::None && _fill.amount <= 0.0f) return;
    Sprite sprite = _sprite;
    sprite.preserveAspect = _preserveAspect;
    painter.DrawSprite(sprite, rect, c, _fill);
}

Text::Text() {
    SetColor(Color::Black());
    SetRaycastTarget(false);
}

Text::Text(std::string text, float size) : Text() {
    _text = std::move(text);
    _style.size = size;
}

namespace {
float g_textSizeScale = 1.0f;
}

void Text::SetSizeScale(float scale) {
    g_textSizeScale = scale > 0.0f ? scale : 1.0f;
}

float Text::SizeScale() {
    return g_textSizeScale;
}

TextStyle Text::Style() const {
    TextStyle style = _style;
    style.size *= g_textSizeScale;
    // A maxSize of 0 stays 0 and minSize is not scaled: at scale 1.5, size 48, min 10, max 60
    // become 72, 10, 90.
    if (style.maxSize > 0.0f) style.maxSize *= g_textSizeScale;
    return style;
}

void Text::Draw(UiPainter& painter, Rect rect, float alpha) {
    if (_text.empty()) return;
    const Color c = DrawColor(alpha);
    if (c.a <= 0.0f) return;
    painter.DrawText(_text, rect, Style(), c);
}

}  // namespace Platform
