/*
 * Keeps one activated configuration on disk as a small JSON file and reads it back. Save turns the
 * record into text, writes it to a temporary sibling, flushes it and renames it over the real
 * file, so a reader finds either the old content or the new. Load runs the other way: it clears a
 * leftover temporary file, reads with a size limit, checks the shape through Deserialize, and
 * moves a file that fails aside. The functions hold no state between calls; they report trouble
 * through return values, an error text or the log instead of throwing on bad JSON.
 */
#include "platform/remoteconfig/RemoteConfigCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/files/RegularFile.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/RemoteConfigDocument.h"

namespace Platform::RemoteConfig {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// A write may take only part of the data, so the view shrinks by what was accepted and the loop
// goes on. A result of 0 counts as failure, which keeps the loop from spinning.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// So the rename itself survives a power cut.
void SyncDirectory(const fs::path& directory) {
    // A bare file name has an empty parent path, which stands for the current directory. Failure
    // is ignored here, as the new file is already in place.
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<std::string> ReadSmallFile(const fs::path& file) {
    const Files::Opened opened = Files::OpenRegular(file, O_RDONLY);
    if (opened.fd < 0) return std::nullopt;
    // Read up to one byte past the limit, which tells a file too large.
    std::string text;
    char chunk[64 * 1024];
    bool failed = false;
    // With `<=`, a file of exactly 8 MiB gets one more read after 128 full chunks: 0 bytes means
    // it ends there and is accepted, while more bytes push it over the limit and it is refused.
    while (text.size() <= RemoteConfigCache::MaxFileBytes) {
        const ssize_t n = ::read(opened.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        failed = n < 0;
        if (n <= 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(opened.fd);
    if (failed || text.size() > RemoteConfigCache::MaxFileBytes) return std::nullopt;
    return text;
}

}  // namespace

std::string RemoteConfigCache::Serialize(const CachedConfig& cached) {
    Json json = Json::object();
    json["source"] = cached.source;
    json["fetchTime"] = cached.fetchTimeMs;
    // Parsing without exceptions gives a discarded value on bad text; that is not an object, so an
    // empty object is stored instead.
    Json document = Json::parse(cached.document, nullptr, false);
    json["document"] = document.is_object() ? std::move(document) : Json::object();
    return json.dump();
}

std::optional<CachedConfig> RemoteConfigCache::Deserialize(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    // Exactly three members: with the three lookups below, this also refuses a file that has an
    // extra one.
    if (!json.is_object() || json.size() != 3) return std::nullopt;
    const auto source = json.find("source");
    const auto time = json.find("fetchTime");
    const auto document = json.find("document");
    if (source == json.end() || !source->is_string() || time == json.end() || !time->is_number_integer() ||
        document == json.end() || !document->is_object())
        return std::nullopt;
    // Only a document made of single values, as every fetched one is.
    const auto parsed = RemoteConfigDocument::Parse(document->dump(), {});
    if (!parsed) return std::nullopt;
    // The text kept is the parsed document's own rendering, not the bytes found in the file. No
    // value kinds were given, so the reader must still check them.
    return CachedConfig{source->get<std::string>(), time->get<std::int64_t>(), parsed->Json()};
}

std::optional<CachedConfig> RemoteConfigCache::Load(const fs::path& file) {
    std::error_code ec;
    fs::remove(fs::path(file.string() + TemporarySuffix), ec);
    // The link itself is examined, not its target, so a dangling link counts as present and is set
    // aside too.
    if (!fs::exists(fs::symlink_status(file, ec))) return std::nullopt;
    if (const auto text = ReadSmallFile(file))
        if (auto cached = Deserialize(*text)) return cached;
    const fs::path aside(file.string() + DamagedSuffix);
    // An older damaged entry could be a directory, which a rename of a file cannot replace, so it
    // is removed first. The rename then sets `ec` anew, and only its result decides the log line.
    fs::remove_all(aside, ec);
    fs::rename(file, aside, ec);
    if (ec)
        Log::Error("<color=orange>The remote configuration cache " + file.filename().string() +
                   " cannot be read nor set aside (" + ec.message() + "); it is not used</color>");
    else
        Log::Error("<color=orange>The remote configuration cache " + file.filename().string() +
                   " cannot be read; set aside as " + aside.filename().string() + "</color>");
    return std::nullopt;
}

bool RemoteConfigCache::Save(const fs::path& file, const CachedConfig& cached, std::string* error) {
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    const fs::path temporary(file.string() + TemporarySuffix);
    const Files::Opened opened = Files::OpenRegular(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (opened.fd < 0)
        return fail("cannot create " + temporary.filename().string() + ": " + opened.error.message());
    const int fd = opened.fd;
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // on an incomplete file.
    const bool written = WriteAll(fd, Serialize(cached)) && ::fsync(fd) == 0;
    // The text is taken before close, which may overwrite errno.
    const std::string writeError =
        written ? std::string() : SystemError("cannot write " + temporary.filename().string());
    ::close(fd);
    // After a failed write the rename is not tried, so the old file stays. A rename error is
    // likewise turned into text before unlink can change errno.
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string reason =
            written ? SystemError("cannot replace " + file.filename().string()) : writeError;
        ::unlink(temporary.c_str());
        return fail(reason);
    }
    SyncDirectory(file.parent_path());
    return true;
}

}  // namespace Platform::RemoteConfig
