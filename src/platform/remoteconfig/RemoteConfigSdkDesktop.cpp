#include "platform/remoteconfig/RemoteConfigSdk.h"

namespace Platform::RemoteConfig {

void RemoteConfigSdk::RunOffMainThread(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_worker.joinable()) _worker = std::thread([this] { WorkLoop(); });
    }
    _changed.notify_all();
}

void RemoteConfigSdk::WorkLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Work queued before a stop still runs (a cache write finishes); a fetch sees the cancel.
        if (_jobs.empty()) return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        _working = true;
        lock.unlock();
        job();
        lock.lock();
        _working = false;
        _changed.notify_all();
    }
}

}  // namespace Platform::RemoteConfig
