#pragma once

#include "framework/extensions/FloatExtensions.h"
#include "platform/math/Vector2.h"

namespace Essentials::Extensions {

class VectorExtensions {
public:
    // A random float from `vec.x` to `vec.y`, both ends included.
    static float Random(Platform::Vector2 vec) { return FloatExtensions::Range(vec.x, vec.y); }
};

}  // namespace Essentials::Extensions
