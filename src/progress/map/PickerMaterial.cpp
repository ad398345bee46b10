/*
 * Computes how much of a vertical span lies inside the highlighted band and blends the two colours
 * by that share.
 */
#include "progress/map/PickerMaterial.h"

#include <algorithm>

namespace Game::Behaviours {

float PickerMaterial::Coverage(float top, float bottom) const {
    const float low = std::min(WhiteAreaRange.x, WhiteAreaRange.y);
    const float high = std::max(WhiteAreaRange.x, WhiteAreaRange.y);
    if (bottom <= top) return top >= low && top <= high ? 1.0f : 0.0f;
    // With a band from 0.4 to 0.6, a span from 0.5 to 0.7 overlaps by 0.1 of 0.2, giving 0.5.
    const float overlap = std::min(bottom, high) - std::max(top, low);
    return std::clamp(overlap / (bottom - top), 0.0f, 1.0f);
}

Platform::Color PickerMaterial::ColorOf(float top, float bottom) const {
    const float inside = Coverage(top, bottom);
    if (inside <= 0.0f) return MaskedColor;
    if (inside >= 1.0f) return Color;
    return Platform::Color::Lerp(MaskedColor, Color, inside);
}

}  // namespace Game::Behaviours
