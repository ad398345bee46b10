#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/device/Connectivity.h"

namespace Platform {

// The network state as the game reads it, every frame if it likes: the last
// answer of a probe, kept for a few seconds. A read never waits; a read that
// finds the answer older than that wakes the monitor's own thread, which
// probes again, and the new answer shows from a later read on.
class ConnectivityMonitor {
public:
    using Probe = std::function<NetworkReachability()>;
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    // "1": the game sees no network; "0": it sees one, and nothing is asked
    // (for tests); unset or anything else: the machine is asked.
    static constexpr const char* kOfflineVariable = "NUMORA_OFFLINE";
    static constexpr Clock::duration kMaxAge = std::chrono::seconds(3);

    // Answers `initial` until the first probe has answered; the first read
    // starts that probe.
    ConnectivityMonitor(Probe probe, NetworkReachability initial, Clock::duration maxAge = kMaxAge,
                        Now now = Clock::now);
    // Stops the thread; a probe in flight is left to end on its own (a quit
    // never waits for a resolver that does not answer), so a probe must not
    // refer to what goes with the monitor's owner.
    ~ConnectivityMonitor();
    ConnectivityMonitor(const ConnectivityMonitor&) = delete;
    ConnectivityMonitor& operator=(const ConnectivityMonitor&) = delete;

    // One answer for good, nothing asked.
    static std::shared_ptr<ConnectivityMonitor> Fixed(NetworkReachability answer);
    // The machine, through Connectivity::Probe, starting from what is known
    // without traffic; or the answer NUMORA_OFFLINE fixes.
    static std::shared_ptr<ConnectivityMonitor> ForThisMachine();

    NetworkReachability Reachability();
    bool HasConnection() { return Reachability() != NetworkReachability::NotReachable; }
    // How many probes reads have asked for so far (for tests: a read that asks
    // is seen at once, a probe only once the monitor's thread runs it).
    int ProbesAsked();

    // The monitor the game reads: the one set, else the machine's, made on first use.
    static std::shared_ptr<ConnectivityMonitor> Current();
    // Null drops the one set (the next Current makes the machine's).
    static void SetCurrent(std::shared_ptr<ConnectivityMonitor> monitor);

private:
    // What the monitor's thread shares with it, kept alive by both.
    struct Shared {
        Probe probe;
        Clock::duration maxAge;
        Now now;
        std::mutex mutex;
        std::condition_variable wake;
        NetworkReachability answer;
        std::optional<Clock::time_point> answeredAt;  // none: no probe has answered yet
        bool probeWanted = false;
        int probesAsked = 0;
        bool probing = false;
        bool stopping = false;
    };
    static void Run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> _shared;
    std::thread _worker;  // started by the first read that wants a probe
};

}  // namespace Platform
