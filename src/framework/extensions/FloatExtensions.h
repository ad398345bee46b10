#pragma once

namespace Essentials::Extensions {

// Draws from the engine's cosmetic random stream (Platform::Random), never
// from a gameplay generator.
class FloatExtensions {
public:
    // A random float from 0 to `value`, both ends included.
    static float Rand(float value);
};

}  // namespace Essentials::Extensions
