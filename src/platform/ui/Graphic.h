#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/UiPart.h"

namespace Platform {

class UiPainter;

// Base of everything the canvas walk draws. The colour is the element's own
// (themes set it); the tint is a separate multiplier that buttons use for
// their pressed and disabled looks, so the two never overwrite each other.
class Graphic : public Component, private detail::UiPartMarker {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    Color Tint() const { return _tint; }
    void SetTint(Color t) { _tint = t; }
    // Takes part in hit testing.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    // Called by the canvas walk with the world transform already set: rect is
    // the object's own rect (relative to its pivot), alpha the product of the
    // canvas groups above.
    virtual void Draw(UiPainter& painter, Rect rect, float alpha) = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    // Colour times tint, with the group alpha applied.
    Color DrawColor(float alpha) const {
        Color c = _color * _tint;
        c.a *= alpha;
        return c;
    }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

// A shape, icon or filled part of one (sprites are made of shapes).
class Image : public Clonable<Image, Graphic> {
public:
    Image() = default;
    explicit Image(Sprite sprite, Color color = Color::White()) : _sprite(sprite) { SetColor(color); }

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& s) { _sprite = s; }
    FillMethod GetFillMethod() const { return _fill.method; }
    void SetFillMethod(FillMethod m) { _fill.method = m; }
    float FillAmount() const { return _fill.amount; }
    void SetFillAmount(float amount);  // clamped to 0..1
    // Counter-clockwise (radial) or from the right (horizontal).
    bool FillReverse() const { return _fill.reverse; }
    void SetFillReverse(bool reverse) { _fill.reverse = reverse; }
    // Round shapes and icons keep a 1:1 aspect inside the rect.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }

    void Draw(UiPainter& painter, Rect rect, float alpha) override;

private:
    Sprite _sprite = Sprite::Rectangle();
    ImageFill _fill{};
    bool _preserveAspect = true;
};

// A label. Not a raycast target unless asked, so labels never steal taps
// from the buttons they sit on.
class Text : public Clonable<Text, Graphic> {
public:
    Text();
    explicit Text(std::string text, float size = 48.0f);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _style.size; }
    void SetFontSize(float size) { _style.size = size; }
    bool Bold() const { return _style.bold; }
    void SetBold(bool bold) { _style.bold = bold; }
    void SetAlignment(TextAlign h, TextVAlign v = TextVAlign::Middle) {
        _style.align = h;
        _style.valign = v;
    }
    // Best fit: the largest size from minSize to maxSize that fits the rect.
    void SetAutoSize(bool on, float minSize = 10.0f, float maxSize = 0.0f) {
        _style.bestFit = on;
        _style.minSize = minSize;
        _style.maxSize = maxSize;
    }
    void SetWrap(bool wrap) { _style.wrap = wrap; }
    // The style the text is set in: its own, at the player's text size. A
    // best-fit text may still shrink to its own smallest size, so a larger
    // text size never pushes a text out of its box.
    TextStyle Style() const;
    void SetStyle(const TextStyle& style) { _style = style; }

    // The player's text size for every text, 1 = as designed.
    static void SetSizeScale(float scale);
    static float SizeScale();

    void Draw(UiPainter& painter, Rect rect, float alpha) override;

private:
    std::string _text;
    TextStyle _style{};
};

}  // namespace Platform
