/*
 * Each call wraps its action in a small coroutine that waits once and then invokes it, and starts
 * that coroutine on the given component, whose handle goes back to the caller.
 */
#include "framework/extensions/ComponentExtensions.h"

#include <utility>

#include "framework/utilities/WaitPool.h"

namespace Essentials::Extensions {

namespace {

// The parameters are taken by value so that the coroutine frame owns them; a reference could
// dangle once the starting call has returned.
Platform::Routine AfterTime(float time, std::function<void()> action, bool ignoreTimeScale) {
    if (ignoreTimeScale)
        co_await Utilities::WaitPool::WaitRealtime(time);
    else
        co_await Utilities::WaitPool::Wait(time);
    if (action) action();
}

Platform::Routine AfterFixedUpdate(std::function<void()> action) {
    co_await Platform::WaitForFixedUpdate{};
    if (action) action();
}

}  // namespace

Platform::RoutineHandle ComponentExtensions::DoAfterTime(Platform::Component* m, float time,
                                                         std::function<void()> action, bool ignoreTimeScale) {
    // The handle returned here is empty, and `action` is dropped without running.
    if (m == nullptr) return {};
    return m->StartRoutine(AfterTime(time, std::move(action), ignoreTimeScale));
}

Platform::RoutineHandle ComponentExtensions::DoAfterFixedUpdate(Platform::Component* m,
                                                                std::function<void()> action) {
    if (m == nullptr) return {};
    return m->StartRoutine(AfterFixedUpdate(std::move(action)));
}

}  // namespace Essentials::Extensions
