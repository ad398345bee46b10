#pragma once

#include <cstddef>

#include "platform/engine/Routine.h"

namespace Essentials::Utilities {

// Timed waits handed out from two stacks, so the many short delays of the
// game reuse their wait objects. A wait puts itself back on its stack at the
// moment it ends; one abandoned earlier (its routine stopped) is simply never
// reused and the stack makes a new object when it runs dry. Routines yield
// the returned object: co_await WaitPool::Wait(0.5f).
class WaitPool {
public:
    // Scaled game time: does not progress while the time scale is 0.
    class WaitForSeconds final : public Platform::CustomYieldInstruction {
    public:
        void Initialize(float seconds);
        bool keepWaiting() override;
        double WaitUntil() const { return _waitUntil; }

    private:
        double _waitUntil = 0.0;
        bool _pooled = true;
    };

    // Unscaled real time since start-up.
    class WaitForSecondsRealtime final : public Platform::CustomYieldInstruction {
    public:
        void Initialize(float seconds);
        bool keepWaiting() override;
        double WaitUntil() const { return _waitUntil; }

    private:
        double _waitUntil = 0.0;
        bool _pooled = true;
    };

    static WaitForSeconds& Wait(float seconds);
    static WaitForSecondsRealtime& WaitRealtime(float seconds);

    // Objects ready on each stack, and how many were ever made.
    static std::size_t WaitForSecondsReady();
    static std::size_t WaitForSecondsRealtimeReady();
    static std::size_t WaitForSecondsMade();
    static std::size_t WaitForSecondsRealtimeMade();

private:
    static void Pool(WaitForSeconds& instance);
    static void Pool(WaitForSecondsRealtime& instance);
};

}  // namespace Essentials::Utilities
