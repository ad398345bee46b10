/*
 * Returns one draw from the engine's random range between zero and `value`.
 */
#include "framework/extensions/FloatExtensions.h"

#include "platform/engine/Random.h"

namespace Essentials::Extensions {

float FloatExtensions::Rand(float value) {
    return Platform::Random::Range(0.0f, value);
}

}  // namespace Essentials::Extensions
