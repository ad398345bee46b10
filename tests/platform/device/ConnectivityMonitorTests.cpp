/*
 * Checks that reading the network state answers at once from the last known value, while a slow
 * probe refreshes it on another thread. The tests replace the probe, and in one case the clock, so
 * they decide when an answer grows stale and how long a probe hangs. Because the refresh arrives
 * later, a test first reads to start a probe and then polls until the expected answer shows up.
 * The environment variable and the current monitor are shared by the whole process, so the tests
 * that set them also reset them.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/device/ConnectivityMonitor.h"

using Platform::ConnectivityMonitor;
using Platform::NetworkReachability;
using namespace std::chrono_literals;

namespace {

constexpr NetworkReachability kOnline = NetworkReachability::ReachableViaLocalAreaNetwork;
constexpr NetworkReachability kOffline = NetworkReachability::NotReachable;

// A probe counting its calls, answering what it is set to; a read's clock set by hand.
struct ScriptedMachine {
    std::atomic<int> probes{0};
    std::atomic<NetworkReachability> answer{kOffline};
    std::atomic<int> seconds{0};  // read on the monitor's thread too

    // Both callbacks keep a pointer to this object, so it must outlive the monitor and any probe
    // still running. An answer counts as fresh for 3 seconds of the hand-set clock.
    std::unique_ptr<ConnectivityMonitor> Monitor(NetworkReachability initial) {
        return std::make_unique<ConnectivityMonitor>(
            [this] {
                ++probes;
                return answer.load();
            },
            initial, 3s,
            [this] { return ConnectivityMonitor::Clock::time_point{} + std::chrono::seconds(seconds); });
    }
};

// Reads until the answer is `wanted` (the probe runs on the monitor's thread).
bool Settles(ConnectivityMonitor& monitor, NetworkReachability wanted) {
    // Waits at least five seconds in total before giving up, which leaves room for a slow machine
    // without hanging the test.
    for (int i = 0; i < 5000; ++i) {
        if (monitor.Reachability() == wanted) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

}  // namespace

TEST(ConnectivityMonitor, AnswersFromItsLastProbeForAFewSecondsThenProbesOnce) {
    ScriptedMachine machine;
    auto monitor = machine.Monitor(kOnline);
    EXPECT_EQ(monitor->Reachability(), kOnline) << "the first read answers what is known and starts a probe";
    ASSERT_TRUE(Settles(*monitor, kOffline));
    EXPECT_EQ(machine.probes, 1);

    machine.answer = kOnline;
    // Two seconds is still below the limit of 3, so the changed answer must not be seen yet.
    machine.seconds += 2;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(monitor->Reachability(), kOffline);
    EXPECT_EQ(monitor->ProbesAsked(), 1) << "a fresh answer is not asked again";
    EXPECT_EQ(machine.probes, 1);

    // Now exactly 3 seconds have passed, and that already counts as stale. The clock then stands
    // still, so only the first of the 100 reads may ask.
    machine.seconds += 1;
    for (int i = 0; i < 100; ++i) monitor->Reachability();
    EXPECT_EQ(monitor->ProbesAsked(), 2) << "a stale answer is asked once, however many reads find it";
    ASSERT_TRUE(Settles(*monitor, kOnline));
    EXPECT_EQ(machine.probes, 2) << "a stale answer is asked once, however many reads find it";
    EXPECT_EQ(monitor->ProbesAsked(), 2);
}

TEST(ConnectivityMonitor, NeitherAReadNorTheEndWaitsForAProbe) {
    // Held by the probe too: it may outlive the monitor.
    struct Gate {
        std::promise<void> release;
        // Built from the promise above it, so the order of these two members matters. The shared
        // future lets the probe wait without owning the promise.
        std::shared_future<void> released = release.get_future().share();
        std::atomic<int> entered{0};
    };
    for (const bool endWhileProbing : {false, true}) {
        SCOPED_TRACE(endWhileProbing);
        // The probe holds its own reference, so the gate stays valid when the monitor is destroyed
        // while the probe is still waiting on it.
        auto gate = std::make_shared<Gate>();
        auto monitor = std::make_unique<ConnectivityMonitor>(
            [gate] {
                ++gate->entered;
                gate->released.wait();
                return kOnline;
            },
            kOffline);
        EXPECT_EQ(monitor->Reachability(), kOffline);
        while (gate->entered == 0) std::this_thread::sleep_for(1ms);
        EXPECT_EQ(monitor->Reachability(), kOffline) << "answered while the probe hangs";
        if (endWhileProbing) {
            // Destroyed on another thread, so that an end which waits for the probe shows up as a
            // timeout after 5 seconds instead of blocking the test for good.
            auto ended = std::async(std::launch::async, [&monitor] { monitor.reset(); });
            EXPECT_EQ(ended.wait_for(5s), std::future_status::ready) << "the end waited for the probe";
            // Opened even if the check above failed; otherwise a destructor that does wait would
            // never return, nor would the wait that follows.
            gate->release.set_value();
            ended.wait();
            continue;
        }
        gate->release.set_value();
        EXPECT_TRUE(Settles(*monitor, kOnline));
    }
}

TEST(ConnectivityMonitor, TheEnvironmentFixesTheAnswerWithoutAsking) {
    struct Case {
        const char* value;
        NetworkReachability answer;
    };
    for (const Case c : {Case{"1", kOffline}, Case{"0", kOnline}}) {
        SCOPED_TRACE(c.value);
        setenv(ConnectivityMonitor::kOfflineVariable, c.value, 1);
        auto monitor = ConnectivityMonitor::ForThisMachine();
        // Repeated reads give the same answer from the very first one, with no polling: the
        // variable set to 1 means offline and 0 means online.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(monitor->Reachability(), c.answer);
        EXPECT_EQ(monitor->HasConnection(), c.answer != kOffline);
    }
    unsetenv(ConnectivityMonitor::kOfflineVariable);
}

TEST(ConnectivityMonitor, TheGameReadsTheOneSet) {
    auto offline = ConnectivityMonitor::Fixed(kOffline);
    ConnectivityMonitor::SetCurrent(offline);
    EXPECT_EQ(ConnectivityMonitor::Current(), offline);
    EXPECT_FALSE(ConnectivityMonitor::Current()->HasConnection());
    ConnectivityMonitor::SetCurrent(nullptr);
    // Must be set before Current() is called, because the monitor it falls back to takes its
    // answer from the variable.
    setenv(ConnectivityMonitor::kOfflineVariable, "0", 1);
    EXPECT_TRUE(ConnectivityMonitor::Current()->HasConnection()) << "without one set, the machine's";
    // Drops the monitor made under the variable, so that its fixed answer does not reach later
    // tests.
    ConnectivityMonitor::SetCurrent(nullptr);
    unsetenv(ConnectivityMonitor::kOfflineVariable);
}
