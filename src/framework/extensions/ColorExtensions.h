#pragma once

#include "platform/math/Color.h"

namespace Essentials::Extensions {

class ColorExtensions {
public:
    // Red, green and blue of `color` with `alpha`.
    static constexpr Platform::Color Alpha(Platform::Color color, float alpha) {
        return {color.r, color.g, color.b, alpha};
    }
};

}  // namespace Essentials::Extensions
