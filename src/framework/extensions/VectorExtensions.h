#pragma once

#include "platform/engine/Random.h"
#include "platform/math/Vector2.h"

namespace Essentials::Extensions {

class VectorExtensions {
public:
    // A random float from `vec.x` to `vec.y`, both ends included, from the
    // engine's cosmetic random stream.
    static float Random(Platform::Vector2 vec) { return Platform::Random::Range(vec.x, vec.y); }
};

}  // namespace Essentials::Extensions
