#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Essentials::Extensions {

// Delayed actions owned by a component: they run from a routine hosted by
// `m`, so stopping the returned handle on `m`, or deactivating or destroying
// m's object, cancels them silently.
class ComponentExtensions {
public:
    // Runs `action` once `time` seconds have passed, of unscaled time when
    // `ignoreTimeScale`, else of scaled time. A null host starts nothing.
    static Platform::RoutineHandle DoAfterTime(Platform::Component* m, float time,
                                               std::function<void()> action, bool ignoreTimeScale = true);
    // Runs `action` right after the next fixed step.
    static Platform::RoutineHandle DoAfterFixedUpdate(Platform::Component* m, std::function<void()> action);
};

}  // namespace Essentials::Extensions
