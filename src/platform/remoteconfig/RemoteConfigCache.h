#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::RemoteConfig {

// The last activated document and where and when it was fetched.
struct CachedConfig {
    std::string source;            // the URL it came from
    std::int64_t fetchTimeMs = 0;  // milliseconds since the epoch, by the system clock
    std::string document;          // compact JSON, as RemoteConfigDocument::Json gives it
    bool operator==(const CachedConfig&) const = default;
};

// One file in the data directory that keeps the last activated document, so
// the cache age of a fetch holds across runs. It is only ever replaced whole
// (a temporary file beside it, flushed to disk, renamed over it), and a file
// that does not read as a cache is moved aside rather than used.
class RemoteConfigCache {
public:
    static constexpr const char* FileName = "remote-config.json";
    static constexpr const char* DamagedSuffix = ".damaged";
    static constexpr const char* TemporarySuffix = ".tmp";
    // A document of 1 MiB with room for its escapes.
    static constexpr std::size_t MaxFileBytes = 8u << 20;

    // {"source":...,"fetchTime":...,"document":{...}}
    static std::string Serialize(const CachedConfig& cached);
    // The cache a text holds, or nullopt when it is anything else (cut short, another shape).
    static std::optional<CachedConfig> Deserialize(std::string_view text);

    // The cache in `file`, or nullopt. A file that is there but does not read
    // as a cache is renamed to FILE.damaged (replacing an older one) with one
    // log line; a temporary file left by a write that never finished is removed.
    static std::optional<CachedConfig> Load(const std::filesystem::path& file);
    // Replaces `file` with `cached`; on failure the old file stays as it was
    // and *error says why.
    static bool Save(const std::filesystem::path& file, const CachedConfig& cached,
                     std::string* error = nullptr);
};

}  // namespace Platform::RemoteConfig
