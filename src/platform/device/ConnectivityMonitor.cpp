/*
 * Keeps the last probe answer in a Shared block held by both the monitor and its worker thread.
 * Reachability returns that answer at once and, when it is stale, asks Run for a new one; Run
 * probes with the mutex released, so reads are not held up. The worker never touches the monitor
 * itself, which may therefore go while a probe runs.
 */
#include "platform/device/ConnectivityMonitor.h"

#include <utility>

namespace Platform {
namespace {

std::mutex g_currentMutex;
std::shared_ptr<ConnectivityMonitor> g_current;

}  // namespace

ConnectivityMonitor::ConnectivityMonitor(Probe probe, NetworkReachability initial, Clock::duration maxAge,
                                         Now now)
    : _shared(std::make_shared<Shared>()) {
    _shared->probe = std::move(probe);
    _shared->maxAge = maxAge;
    _shared->now = std::move(now);
    _shared->answer = initial;
}

ConnectivityMonitor::~ConnectivityMonitor() {
    bool probing = false;
    {
        std::lock_guard lock(_shared->mutex);
        _shared->stopping = true;
        probing = _shared->probing;
    }
    _shared->wake.notify_all();
    if (!_worker.joinable()) return;
    // A worker outside a probe sees `stopping` and returns soon, so joining is short.
    if (probing)
        _worker.detach();
    else
        _worker.join();
}

std::shared_ptr<ConnectivityMonitor> ConnectivityMonitor::Fixed(NetworkReachability answer) {
    return std::make_shared<ConnectivityMonitor>(nullptr, answer);
}

NetworkReachability ConnectivityMonitor::Reachability() {
    Shared& s = *_shared;
    std::lock_guard lock(s.mutex);
    if (!s.probe) return s.answer;
    // With a maximum age of 3 s and an answer stored at 10 s, reads ask again from 13 s on.
    const bool stale = !s.answeredAt || s.now() - *s.answeredAt >= s.maxAge;
    if (stale && !s.probing && !s.probeWanted) {
        s.probeWanted = true;
        ++s.probesAsked;
        if (!_worker.joinable())
            _worker = std::thread(&ConnectivityMonitor::Run, _shared);
        else
            s.wake.notify_one();
    }
    return s.answer;
}

int ConnectivityMonitor::ProbesAsked() {
    std::lock_guard lock(_shared->mutex);
    return _shared->probesAsked;
}

void ConnectivityMonitor::Run(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    std::unique_lock lock(s.mutex);
    for (;;) {
        // The predicate also catches a request made before this wait began, as with the read that
        // starts the thread.
        s.wake.wait(lock, [&s] { return s.probeWanted || s.stopping; });
        if (s.stopping) return;
        s.probeWanted = false;
        s.probing = true;
        lock.unlock();
        const NetworkReachability answer = s.probe();
        lock.lock();
        s.probing = false;
        s.answer = answer;
        // Age counts from the end of the probe, so a slow one does not arrive already stale.
        s.answeredAt = s.now();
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
