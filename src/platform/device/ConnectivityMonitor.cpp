#include "platform/device/ConnectivityMonitor.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace Platform {
namespace {

std::mutex g_currentMutex;
std::shared_ptr<ConnectivityMonitor> g_current;

}  // namespace

ConnectivityMonitor::ConnectivityMonitor(Probe probe, NetworkReachability initial, Clock::duration maxAge,
                                         Now now)
    : _probe(std::move(probe)), _maxAge(maxAge), _now(std::move(now)), _answer(initial) {}

ConnectivityMonitor::~ConnectivityMonitor() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

std::shared_ptr<ConnectivityMonitor> ConnectivityMonitor::Fixed(NetworkReachability answer) {
    return std::make_shared<ConnectivityMonitor>(nullptr, answer);
}

std::shared_ptr<ConnectivityMonitor> ConnectivityMonitor::ForThisMachine() {
    const char* forced = std::getenv(kOfflineVariable);
    if (forced && std::string_view(forced) == "1") return Fixed(NetworkReachability::NotReachable);
    if (forced && std::string_view(forced) == "0")
        return Fixed(NetworkReachability::ReachableViaLocalAreaNetwork);
    return std::make_shared<ConnectivityMonitor>(&Connectivity::Probe, Connectivity::LocalReachability());
}

NetworkReachability ConnectivityMonitor::Reachability() {
    std::lock_guard lock(_mutex);
    if (!_probe) return _answer;
    const bool stale = !_answeredAt || _now() - *_answeredAt >= _maxAge;
    if (stale && !_probing && !_probeWanted) {
        _probeWanted = true;
        if (!_worker.joinable())
            _worker = std::thread([this] { Run(); });
        else
            _wake.notify_one();
    }
    return _answer;
}

void ConnectivityMonitor::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _probeWanted || _stopping; });
        if (_stopping) return;
        _probeWanted = false;
        _probing = true;
        lock.unlock();
        const NetworkReachability answer = _probe();
        lock.lock();
        _probing = false;
        _answer = answer;
        _answeredAt = _now();
    }
}

std::shared_ptr<ConnectivityMonitor> ConnectivityMonitor::Current() {
    std::lock_guard lock(g_currentMutex);
    if (!g_current) g_current = ForThisMachine();
    return g_current;
}

void ConnectivityMonitor::SetCurrent(std::shared_ptr<ConnectivityMonitor> monitor) {
    std::shared_ptr<ConnectivityMonitor> old;
    {
        std::lock_guard lock(g_currentMutex);
        old = std::exchange(g_current, std::move(monitor));
    }
    // The old one (and its thread) goes outside the lock.
}

}  // namespace Platform
