#include "platform/remoteconfig/UrlFetcher.h"

#include <emscripten/fetch.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace Platform::RemoteConfig {
namespace {

struct Pending {
    UrlFetcher::Answer answer;
    std::size_t maxBytes = 0;
};

// Answers once and lets the fetch go; every path of a fetch ends here.
void Finish(emscripten_fetch_t* fetch, FetchAnswer answer) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    emscripten_fetch_close(fetch);
    if (pending->answer) pending->answer(std::move(answer));
}

void Succeeded(emscripten_fetch_t* fetch) {
    const auto* pending = static_cast<const Pending*>(fetch->userData);
    if (fetch->status < 200 || fetch->status >= 300) {
        Finish(fetch, {false, {}, "HTTP " + std::to_string(fetch->status)});
    } else if (fetch->numBytes > pending->maxBytes) {
        Finish(fetch,
               {false, {}, "the answer is longer than " + std::to_string(pending->maxBytes) + " bytes"});
    } else {
        Finish(fetch, {true, std::string(fetch->data, static_cast<std::size_t>(fetch->numBytes)), {}});
    }
}

// A failed fetch: an HTTP status the browser saw, or none (no network, refused, timed out).
void Failed(emscripten_fetch_t* fetch) {
    Finish(fetch,
           {false,
            {},
            fetch->status != 0 ? "HTTP " + std::to_string(fetch->status) : "no answer from the server"});
}

}  // namespace

void UrlFetcher::InitialiseOnce() {}

// A fetch here would block the page's only thread; FetchLater serves instead.
FetchAnswer UrlFetcher::Fetch(const std::string&, std::chrono::milliseconds, std::size_t,
                              const std::atomic<bool>&) {
    return {false, {}, "no blocking fetch in the browser"};
}

// The page's fetch follows redirects itself; a page reads no file: URLs.
bool UrlFetcher::FetchLater(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes,
                            Answer answer) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        if (answer) answer({false, {}, "the browser reads only http and https URLs"});
        return true;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(timeout.count());
    attr.onsuccess = &Succeeded;
    attr.onerror = &Failed;
    attr.userData = new Pending{std::move(answer), maxBytes};
    emscripten_fetch(&attr, url.c_str());
    return true;
}

}  // namespace Platform::RemoteConfig
