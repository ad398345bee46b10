/*
 * Lends out wait objects from one stack per clock. Taking a wait sets its end time, and the first
 * poll at or after that time pushes it back, so the routine that awaits it also recycles it. The
 * same object may then serve another caller, so a reference must not be kept once the wait has
 * ended.
 */
#include "framework/utilities/WaitPool.h"

#include <memory>
#include <vector>

#include "platform/engine/Time.h"

namespace Essentials::Utilities {

namespace {

constexpr std::size_t kInitialWaits = 4;

// One stack of ready waits, plus ownership of every wait ever made so that
// abandoned ones are freed with the process rather than leaked.
template <typename W>
struct Stack {
    // The waits are held through unique_ptr, so the raw pointers in `ready` stay valid when this
    // vector grows.
    std::vector<std::unique_ptr<W>> made;
    std::vector<W*> ready;

    Stack() {
        ready.reserve(kInitialWaits);
        for (std::size_t i = 0; i < kInitialWaits; ++i) ready.push_back(Make());
    }
    // Does not add the new wait to `ready`: the constructor does so itself, while Take hands it
    // straight out.
    W* Make() {
        made.push_back(std::make_unique<W>());
        return made.back().get();
    }
    W& Take() {
        if (ready.empty()) return *Make();
        W* w = ready.back();
        ready.pop_back();
        return *w;
    }
};

// Built on first use, with its initial waits already on the stack.
Stack<WaitPool::WaitForSeconds>& Scaled() {
    static Stack<WaitPool::WaitForSeconds> stack;
    return stack;
}

Stack<WaitPool::WaitForSecondsRealtime>& Unscaled() {
    static Stack<WaitPool::WaitForSecondsRealtime> stack;
    return stack;
}

}  // namespace

// Has to run after each Take: it clears `_pooled`, without which the wait would end but never go
// back on its stack. A duration of zero or less ends at the first poll.
void WaitPool::WaitForSeconds::Initialize(float seconds) {
    _waitUntil = Platform::Time::timeAsDouble() + seconds;
    _pooled = false;
}

bool WaitPool::WaitForSeconds::keepWaiting() {
    if (Platform::Time::timeAsDouble() < _waitUntil) return true;
    // Pushed once per use even if asked again, so no two waits share it.
    if (!_pooled) {
        _pooled = true;
        WaitPool::Pool(*this);
    }
    return false;
}

void WaitPool::WaitForSecondsRealtime::Initialize(float seconds) {
    _waitUntil = Platform::Time::unscaledTimeAsDouble() + seconds;
    _pooled = false;
}

// Works like the scaled version but reads the unscaled clock. `_pooled` ensures that polling a
// finished wait again does not list it twice.
bool WaitPool::WaitForSecondsRealtime::keepWaiting() {
    if (Platform::Time::unscaledTimeAsDouble() < _waitUntil) return true;
    if (!_pooled) {
        _pooled = true;
        WaitPool::Pool(*this);
    }
    return false;
}

WaitPool::WaitForSeconds& WaitPool::Wait(float seconds) {
    WaitForSeconds& wait = Scaled().Take();
    wait.Initialize(seconds);
    return wait;
}

WaitPool::WaitForSecondsRealtime& WaitPool::WaitRealtime(float seconds) {
    WaitForSecondsRealtime& wait = Unscaled().Take();
    wait.Initialize(seconds);
    return wait;
}

// The argument type selects the stack, so a wait returns to the one it was taken from.
void WaitPool::Pool(WaitForSeconds& instance) {
    Scaled().ready.push_back(&instance);
}
void WaitPool::Pool(WaitForSecondsRealtime& instance) {
    Unscaled().ready.push_back(&instance);
}

std::size_t WaitPool::WaitForSecondsReady() {
    return Scaled().ready.size();
}
std::size_t WaitPool::WaitForSecondsRealtimeReady() {
    return Unscaled().ready.size();
}
std::size_t WaitPool::WaitForSecondsMade() {
    return Scaled().made.size();
}
std::size_t WaitPool::WaitForSecondsRealtimeMade() {
    return Unscaled().made.size();
}

}  // namespace Essentials::Utilities
