#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::RemoteConfig {

// What one fetch brought: the body, or why there is none.
struct FetchAnswer {
    bool ok = false;
    std::string body;
    std::string error;  // one short sentence when !ok
};

// Reads one http, https or file URL with libcurl, on the calling thread.
// http(s) needs a 2xx answer; redirects are followed to http(s) only. The
// whole transfer takes at most `timeout`, the body at most `maxBytes` (a
// longer one is cut off and refused), and setting `cancelled` stops it soon.
class UrlFetcher {
public:
    // Sets up libcurl for the process; call on the main thread before the first fetch.
    static void InitialiseOnce();
    // Whether the URL starts with http://, https:// or file:// (in any case).
    static bool IsSupported(std::string_view url) {
        return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") ||
               StartsWithNoCase(url, "file://");
    }
    static bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
        if (text.size() < lowerPrefix.size()) return false;
        for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
            const char c = text[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerPrefix[i]) return false;
        }
        return true;
    }

    static FetchAnswer Fetch(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes,
                             const std::atomic<bool>& cancelled);

    // The browser's way: starts the fetch and returns at once; `answer` runs
    // later on the calling (main) thread, with the same rules as Fetch. False,
    // and nothing started, where fetches block instead (the desktop, which
    // runs Fetch on a thread of its own).
    using Answer = std::function<void(FetchAnswer)>;
    static bool FetchLater(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes,
                           Answer answer);

    // The same for a POST of `body` with the given headers (name, value
    // pairs); the answer's body is not kept. False, and nothing started,
    // where fetches block.
    struct Header {
        std::string name, value;
    };
    static bool PostLater(const std::string& url, std::string body, std::vector<Header> headers,
                          std::chrono::milliseconds timeout, Answer answer);
};

}  // namespace Platform::RemoteConfig
