#pragma once

#include <optional>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

// What a themed image shows. Our sprites are shapes without pixels, so a
// themed picture carries the paint it is drawn in; without one the image
// keeps its own colour (a colour switcher may own it).
struct ThemeSprite {
    Platform::Sprite Shape{};
    std::optional<Platform::Color> Paint;

    ThemeSprite() = default;
    ThemeSprite(Platform::Sprite sprite) : Shape(sprite) {}
    ThemeSprite(Platform::Sprite sprite, Platform::Color paint) : Shape(sprite), Paint(paint) {}

    bool operator==(const ThemeSprite&) const = default;

    void ApplyTo(Platform::Image& image) const {
        image.SetSprite(Shape);
        if (Paint) image.SetColor(*Paint);
    }
};

}  // namespace Game::Behaviours
