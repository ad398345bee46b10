/*
 * Records painter calls as plain values and later sends them to another painter. Each recording
 * method appends one command and fills in just the fields its kind needs; the rest keep their
 * defaults, so whole commands can be compared. The characters of all texts go into one shared
 * string that commands refer to by offset, which is why Clear must empty both together. ReplayOn
 * changes neither, so a list can be replayed more than once.
 */
#include "platform/ui/DrawList.h"

#include <string_view>

namespace Platform {

void DrawList::Clear() {
    _commands.clear();
    _texts.clear();
}

// The reference points into the vector and holds only until the next Add or Clear, so callers fill
// it in at once.
DrawList::Command& DrawList::Add(Kind kind) {
    Command& c = _commands.emplace_back();
    c.kind = kind;
    return c;
}

void DrawList::PushTransform(const Affine2D& world) {
    Add(Kind::PushTransform).transform = world;
}

void DrawList::PopTransform() {
    Add(Kind::PopTransform);
}

void DrawList::PushClip(Rect rect) {
    Add(Kind::PushClip).rect = rect;
}

void DrawList::PopClip() {
    Add(Kind::PopClip);
}

void DrawList::DrawSprite(const Sprite& sprite, Rect rect, Color color, const ImageFill& fill) {
    Command& c = Add(Kind::Sprite);
    c.sprite = sprite;
    c.rect = rect;
    c.color = color;
    c.fill = fill;
}

void DrawList::DrawText(std::string_view text, Rect rect, const TextStyle& style, Color color) {
    Command& c = Add(Kind::Text);
    // Read the start before appending: with "Play" already stored, "Quit" gets start 4 and length
    // 4. An offset stays valid when the append reallocates the string; a pointer would not.
    c.textStart = static_cast<std::uint32_t>(_texts.size());
    c.textLength = static_cast<std::uint32_t>(text.size());
    _texts.append(text);
    c.rect = rect;
    c.style = style;
    c.color = color;
}

void DrawList::StrokeRoundedRect(Rect rect, float radius, float width, Color color) {
    Command& c = Add(Kind::Stroke);
    c.rect = rect;
    c.radius = radius;
    c.width = width;
    c.color = color;
}

void DrawList::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    Command& c = Add(Kind::Line);
    c.from = from;
    c.to = to;
    c.width = width;
    c.color = color;
}

void DrawList::ReplayOn(UiPainter& painter) const {
    // Through a view, substr gives slices without copying; they are not null-terminated.
    const std::string_view texts = _texts;
    for (const Command& c : _commands) {
        switch (c.kind) {
            case Kind::PushTransform:
                painter.PushTransform(c.transform);
                break;
            case Kind::PopTransform:
                painter.PopTransform();
                break;
            case Kind::PushClip:
                painter.PushClip(c.rect);
                break;
            case Kind::PopClip:
                painter.PopClip();
                break;
            case Kind::Sprite:
                painter.DrawSprite(c.sprite, c.rect, c.color, c.fill);
                break;
            case Kind::Text:
                painter.DrawText(texts.substr(c.textStart, c.textLength), c.rect, c.style, c.color);
                break;
            case Kind::Stroke:
                painter.StrokeRoundedRect(c.rect, c.radius, c.width, c.color);
                break;
            case Kind::Line:
                painter.DrawLine(c.from, c.to, c.width, c.color);
                break;
        }
    }
}

}  // namespace Platform
