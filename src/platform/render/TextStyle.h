#pragma once

namespace Platform {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// How a text is set in its rectangle. Sizes are in design units.
struct TextStyle {
    float size = 48.0f;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;     // break lines at spaces to fit the width
    bool bestFit = false;  // the largest size in [minSize, maxSize] that fits the rect
    float minSize = 10.0f;
    float maxSize = 0.0f;      // 0: `size`
    float lineSpacing = 1.0f;  // multiple of the font's line skip

    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace Platform
