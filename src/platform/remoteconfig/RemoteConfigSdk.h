#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/remoteconfig/RemoteConfigCache.h"
#include "platform/remoteconfig/RemoteValue.h"

namespace Platform::RemoteConfig {

enum class LastFetchStatus { NoFetchYet, Success, Failure };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    std::int64_t fetchTimeMs = 0;  // of the last successful fetch (ms since the epoch); 0: none yet
};

// The remote-config service of the desktop: key values fetched as one JSON
// object from a configured URL (http, https or file), with registered
// defaults, activation and the source of each value.
//
// The network and the disk are used off the main thread; every answer
// (completions and their log lines) waits in the service until Pump runs it
// on the main thread, once a frame. A fetch accepts the last activated
// document instead of asking again while it is younger than the cache age
// given; that document is kept in the cache file, so the age holds across
// runs. Without a URL a fetch never gets an answer from the network and
// fails. A document that is not a JSON object of single values, that gives a
// key a value of another kind than the one it is read as, or that is larger
// than 1 MiB is refused whole with one log line: the fetch fails and nothing
// changes.
class RemoteConfigSdk {
public:
    static constexpr const char* UrlVariable = "NUMORA_REMOTE_CONFIG_URL";

    struct Options {
        std::string url;                      // empty: no network answer
        std::filesystem::path cacheFile;      // empty: nothing kept across runs
        std::function<std::int64_t()> nowMs;  // ms since the epoch (main thread); null: the system clock
        std::chrono::milliseconds fetchTimeout = std::chrono::seconds(60);
    };

    RemoteConfigSdk();  // no URL, no cache
    explicit RemoteConfigSdk(Options options);
    // Cancels a fetch under way, finishes a cache write, and drops the answers not pumped yet.
    ~RemoteConfigSdk();
    RemoteConfigSdk(const RemoteConfigSdk&) = delete;
    RemoteConfigSdk& operator=(const RemoteConfigSdk&) = delete;

    // The service of a data directory, its cache there (a damaged one is set aside now).
    static std::shared_ptr<RemoteConfigSdk> ForDataDirectory(const std::filesystem::path& directory,
                                                             std::string url);

    // How long a fetch may take at most, and the kind each key is read as.
    void SetFetchTimeout(std::chrono::milliseconds timeout) { _options.fetchTimeout = timeout; }
    void SetValueKinds(ValueKinds kinds) { _kinds = std::move(kinds); }

    // Replaces the registered defaults; `done` runs from a later Pump.
    void SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults, std::function<void()> done);
    // Fetches, or takes the cached document when it came from the same URL no
    // more than `cacheExpirationSeconds` ago; `done` runs from a later Pump,
    // after Info() tells how it went.
    void FetchAsync(double cacheExpirationSeconds, std::function<void()> done);
    // Puts the fetched values in force (true when there were new ones) and
    // keeps their document in the cache file; `done` runs from a later Pump.
    void ActivateAsync(std::function<void(bool activated)> done);

    FetchInfo Info() const { return _info; }
    bool HasUrl() const { return !_options.url.empty(); }
    // An activated value, else a registered default, else empty text.
    RemoteValue GetValue(const std::string& key) const;

    // Runs, on the main thread, the answers that have come in; how many ran.
    std::size_t Pump();
    // Waits until no work runs off the main thread (its answers then wait for
    // Pump); false when that took longer than `limit`.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

    // The service the game uses: the one installed, else one without a URL or cache.
    static std::shared_ptr<RemoteConfigSdk> Current();
    // Replaces it; nullptr goes back to the one without a URL.
    static void Install(std::shared_ptr<RemoteConfigSdk> sdk);

private:
    struct Fetched {
        std::map<std::string, std::string> values;
        std::string document;
        std::int64_t fetchTimeMs = 0;
        bool fromCache = false;
        bool activated = false;
    };

    std::int64_t NowMs() const;
    void RunOffMainThread(std::function<void()> job);
    void Post(std::function<void()> answer);
    void WorkLoop();

    Options _options;
    ValueKinds _kinds;
    // Main thread only.
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _active;
    std::optional<Fetched> _fetched;
    std::optional<CachedConfig> _cached;
    FetchInfo _info;

    // Shared with the worker.
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::function<void()>> _answers;
    bool _working = false;
    bool _stopping = false;
    std::atomic<bool> _cancelled{false};
    std::thread _worker;  // started with the first job
    // Expires with the service; a fetch that answers later (in the browser) looks at it first.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Platform::RemoteConfig
