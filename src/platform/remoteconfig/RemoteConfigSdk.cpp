/*
 * Runs fetches, activation and lookups of configuration values for the main thread. FetchAsync
 * takes its document from the cache record or from UrlFetcher, and the result lands in `_fetched`
 * only when Pump runs the posted answer; ActivateAsync then copies it to `_active`, where GetValue
 * looks before the defaults. Jobs and answers cross threads through two queues under `_mutex`,
 * while the value maps belong to the main thread and take no lock. Pump therefore has to be called
 * regularly, and a fetch must have been pumped before activation can see it.
 */
#include "platform/remoteconfig/RemoteConfigSdk.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/remoteconfig/RemoteConfigDocument.h"
#include "platform/remoteconfig/UrlFetcher.h"

namespace Platform::RemoteConfig {
namespace {

// Built on first use, so it does not depend on the order in which globals are initialised.
std::shared_ptr<RemoteConfigSdk>& Installed() {
    static std::shared_ptr<RemoteConfigSdk> sdk;
    return sdk;
}

void LogNotUsed(const std::string& reason) {
    Log::Error("<color=orange>Remote configuration not used: " + reason + "</color>");
}

}  // namespace

RemoteConfigSdk::RemoteConfigSdk() : RemoteConfigSdk(Options{}) {}

RemoteConfigSdk::RemoteConfigSdk(Options options) : _options(std::move(options)) {
    // The library setup comes before any worker can exist, and the cache is read here on the
    // constructing thread, so `_cached` is ready for the first fetch.
    UrlFetcher::InitialiseOnce();
    if (!_options.cacheFile.empty()) _cached = RemoteConfigCache::Load(_options.cacheFile);
}

RemoteConfigSdk::~RemoteConfigSdk() {
    {
        // The flag is set under the mutex so the worker cannot check it, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _cancelled = true;
    _changed.notify_all();
    // Jobs hold a plain `this`, so the worker must end before the members go. Answers still queued
    // are destroyed without being run.
    if (_worker.joinable()) _worker.join();
}

std::shared_ptr<RemoteConfigSdk> RemoteConfigSdk::ForDataDirectory(const std::filesystem::path& directory,
                                                                   std::string url) {
    Options options;
    options.url = std::move(url);
    options.cacheFile = directory / RemoteConfigCache::FileName;
    return std::make_shared<RemoteConfigSdk>(std::move(options));
}

std::int64_t RemoteConfigSdk::NowMs() const {
    if (_options.nowMs) return _options.nowMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void RemoteConfigSdk::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults,
                                       std::function<void()> done) {
    // The new defaults count for GetValue at once; only `done` waits for Pump.
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults.emplace(key, ToText(value));
    Post(std::move(done));
}

void RemoteConfigSdk::FetchAsync(double cacheExpirationSeconds, std::function<void()> done) {
    const std::int64_t now = NowMs();
    if (_cached && !_options.url.empty() && _cached->source == _options.url) {
        // With a fetch time of 1,000,000 and a clock of 1,030,000 the age is 30,000 ms, so an
        // expiration of 30 seconds still accepts the record and 29 does not.
        const std::int64_t age = now - _cached->fetchTimeMs;
        // A fetch time ahead of the clock says nothing about the age: ask again.
        if (age >= 0 && static_cast<double>(age) <= cacheExpirationSeconds * 1000.0) {
            // The record was loaded without value kinds, and they may have been set since, so it
            // is checked against the current ones. If it fails, the code goes on to a real fetch.
            if (auto document = RemoteConfigDocument::Parse(_cached->document, _kinds)) {
                const std::int64_t fetchTime = _cached->fetchTimeMs;
                Post([this, values = document->Values(), json = document->Json(), fetchTime,
                      done = std::move(done)]() mutable {
                    // The two flags are `fromCache` and `activated`. The original fetch time is
                    // kept, so reusing the record does not make it look younger.
                    _fetched = Fetched{std::move(values), std::move(json), fetchTime, true, false};
                    _info = {LastFetchStatus::Success, fetchTime};
                    if (done) done();
                });
                return;
            }
        }
    }
    if (_options.url.empty()) {
        Post([this, done = std::move(done)] {
            // Only the status changes; the time of the last successful fetch stays.
            _info.lastFetchStatus = LastFetchStatus::Failure;
            if (done) done();
        });
        return;
    }
    // The answer is read where it arrives: on the worker on the desktop, on the main thread in the browser.
    auto answered = [this, kinds = _kinds, done = std::move(done)](const FetchAnswer& answer) {
        std::string error = answer.error;
        std::optional<RemoteConfigDocument> document;
        if (answer.ok) document = RemoteConfigDocument::Parse(answer.body, kinds, &error);
        // Parsing is done by now; changes to the service's state are left to Pump, because
        // GetValue and Info read it without a lock.
        Post([this, document = std::move(document), error = std::move(error), done] {
            if (document) {
                // The clock is read when Pump runs this, since a supplied `nowMs` belongs to the
                // main thread.
                const std::int64_t fetchTime = NowMs();
                _fetched = Fetched{document->Values(), document->Json(), fetchTime, false, false};
                _info = {LastFetchStatus::Success, fetchTime};
            } else {
                // An earlier fetched document is left alone, so it can still be activated after
                // this failure.
                LogNotUsed(error);
                _info.lastFetchStatus = LastFetchStatus::Failure;
            }
            if (done) done();
        });
    };
    // An answer that comes after the service went is dropped.
    if (UrlFetcher::FetchLater(_options.url, _options.fetchTimeout, RemoteConfigDocument::MaxBytes,
                               [answered, alive = std::weak_ptr<int>(_alive)](FetchAnswer answer) {
                                   if (!alive.expired()) answered(answer);
                               }))
        return;
    // URL, timeout and kinds travel as copies, so the setters can run on the main thread
    // meanwhile. The cancel flag is passed by reference, and being atomic it can stop a running
    // transfer.
    RunOffMainThread([this, url = _options.url, timeout = _options.fetchTimeout, answered] {
        answered(UrlFetcher::Fetch(url, timeout, RemoteConfigDocument::MaxBytes, _cancelled));
    });
}

void RemoteConfigSdk::ActivateAsync(std::function<void(bool)> done) {
    // Each fetched document activates once: a second call without a new fetch passes false to
    // `done`.
    const bool activating = _fetched && !_fetched->activated;
    if (activating) {
        _fetched->activated = true;
        // The whole map is replaced, so a key the new document lacks falls back to its default.
        _active = _fetched->values;
        // A document taken from the cache is not written again; `_cached` already holds it with
        // its true fetch time.
        if (!_fetched->fromCache && !_options.cacheFile.empty()) {
            _cached = CachedConfig{_options.url, _fetched->fetchTimeMs, _fetched->document};
            RunOffMainThread([this, file = _options.cacheFile, cached = *_cached] {
                std::string error;
                // The worker only posts the failure, so the log line is written by Pump. The
                // activation stands even if the file could not be saved.
                if (!RemoteConfigCache::Save(file, cached, &error))
                    Post([error] {
                        Log::Error("<color=orange>The remote configuration cache was not written: " + error +
                                   "</color>");
                    });
            });
        }
    }
    Post([activating, done = std::move(done)] {
        if (done) done(activating);
    });
}

RemoteValue RemoteConfigSdk::GetValue(const std::string& key) const {
    // Presence of the key decides, so a remote empty text still wins over a default.
    if (const auto it = _active.find(key); it != _active.end()) return {it->second, ValueSource::Remote};
    if (const auto it = _defaults.find(key); it != _defaults.end()) return {it->second, ValueSource::Default};
    return {};
}

std::size_t RemoteConfigSdk::Pump() {
    std::vector<std::function<void()>> answers;
    {
        std::lock_guard lock(_mutex);
        // The answers are swapped out and run without the lock, because one may call FetchAsync
        // and so Post, which would deadlock on this mutex. What they post waits for the next Pump.
        answers.swap(_answers);
    }
    for (auto& answer : answers)
        if (answer) answer();
    return answers.size();
}

bool RemoteConfigSdk::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    // Both conditions are needed: a running job has already left the queue, and only `_working`
    // shows it.
    return _changed.wait_for(lock, limit, [this] { return _jobs.empty() && !_working; });
}

void RemoteConfigSdk::Post(std::function<void()> answer) {
    std::lock_guard lock(_mutex);
    _answers.push_back(std::move(answer));
}

std::shared_ptr<RemoteConfigSdk> RemoteConfigSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_shared<RemoteConfigSdk>();
    return sdk;
}

void RemoteConfigSdk::Install(std::shared_ptr<RemoteConfigSdk> sdk) {
    // Dropping the old service first lets its destructor, if this was the last owner, finish
    // before the new one can be reached through Current.
    Installed().reset();
    Installed() = std::move(sdk);
}

}  // namespace Platform::RemoteConfig
