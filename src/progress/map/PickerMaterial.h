#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Game::Behaviours {

// The chapter picker's paint, shared by the panel and every chapter box: the
// numbers read in Color inside the highlighted band behind the focused chapter
// (WhiteAreaRange: its top and bottom as fractions of the screen height) and
// in MaskedColor outside it.
struct PickerMaterial {
    Platform::Color Color = Platform::Color::White();
    Platform::Color MaskedColor = Platform::Color::Black();
    Platform::Vector2 WhiteAreaRange{0.0f, 0.0f};

    // How much of a vertical span (screen fractions, top < bottom) lies in the band, 0..1.
    float Coverage(float top, float bottom) const;
    // The paint of a span: the band's colour, the masked one, or a blend while it crosses the edge.
    Platform::Color ColorOf(float top, float bottom) const;
};

}  // namespace Game::Behaviours
