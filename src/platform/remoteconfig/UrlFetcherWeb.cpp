/*
 * Carries fetches and posts through the browser's asynchronous fetch, since the page's thread must
 * not block. FetchLater and PostLater check the URL, fill a Pending record and give it to Start,
 * which hands it to Emscripten as user data. Succeeded or Failed later reports to the page whether
 * a server was reached, builds the FetchAnswer and ends in Finish, which frees the record and
 * calls the answer. Fetch itself only returns an error here.
 */
#include "platform/remoteconfig/UrlFetcher.h"

#include <emscripten/fetch.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Tells the page's online state whether a fetch reached a server (web/numora-library.js).
extern "C" void numora_fetch_reached(int reached);

namespace Platform::RemoteConfig {
namespace {

// Lives on the heap from Start to Finish, because the request points into its body and headers
// after the starting function has returned.
struct Pending {
    UrlFetcher::Answer answer;
    std::size_t maxBytes = 0;
    bool keepBody = true;
    // What the fetch reads from until it ends.
    std::string body;
    std::vector<std::string> headerTexts;
    std::vector<const char*> headers;
};

// Answers once and lets the fetch go; every path of a fetch ends here.
void Finish(emscripten_fetch_t* fetch, FetchAnswer answer) {
    // Takes back the ownership that Start released, so the record is freed on return, even if the
    // answer throws.
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    // Closing frees the fetch and its data; the answer must hold its own copy of the body by now.
    emscripten_fetch_close(fetch);
    if (pending->answer) pending->answer(std::move(answer));
}

void Succeeded(emscripten_fetch_t* fetch) {
    numora_fetch_reached(1);
    const auto* pending = static_cast<const Pending*>(fetch->userData);
    if (fetch->status < 200 || fetch->status >= 300) {
        Finish(fetch, {false, {}, "HTTP " + std::to_string(fetch->status)});
    } else if (!pending->keepBody) {
        // A post asks only whether it succeeded, so its body is neither measured nor copied.
        Finish(fetch, {true, {}, {}});
    } else if (fetch->numBytes > pending->maxBytes) {
        // The size is checked after the download, so the limit bounds what is passed on, not what
        // is transferred. A body of exactly `maxBytes` is accepted.
        Finish(fetch,
               {false, {}, "the answer is longer than " + std::to_string(pending->maxBytes) + " bytes"});
    } else {
        Finish(fetch, {true, std::string(fetch->data, static_cast<std::size_t>(fetch->numBytes)), {}});
    }
}

// A failed fetch: an HTTP status the browser saw, or none (no network, refused, timed out).
void Failed(emscripten_fetch_t* fetch) {
    // An error status such as 404 still proves that a server answered; only status 0 reports it as
    // not reached.
    numora_fetch_reached(fetch->status != 0 ? 1 : 0);
    Finish(fetch,
           {false,
            {},
            fetch->status != 0 ? "HTTP " + std::to_string(fetch->status) : "no answer from the server"});
}

bool IsHttp(const std::string& url, const UrlFetcher::Answer& answer) {
    if (UrlFetcher::StartsWithNoCase(url, "http://") || UrlFetcher::StartsWithNoCase(url, "https://"))
        return true;
    // A refused URL is answered right here, before the caller's function returns.
    if (answer) answer({false, {}, "the browser reads only http and https URLs"});
    return false;
}

void Start(const char* method, const std::string& url, std::chrono::milliseconds timeout,
           std::unique_ptr<Pending> pending) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // The method is a fixed array inside the attributes, so the text is copied in, cut to fit and
    // terminated.
    std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "%s", method);
    // Without this flag the body would not be there as one block in `fetch->data` when Succeeded
    // reads it.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(timeout.count());
    attr.onsuccess = &Succeeded;
    attr.onerror = &Failed;
    if (!pending->headers.empty()) attr.requestHeaders = pending->headers.data();
    if (!pending->body.empty()) {
        attr.requestData = pending->body.data();
        attr.requestDataSize = pending->body.size();
    }
    // Released only after the pointers above were taken from it; from here Finish is responsible
    // for deleting it.
    attr.userData = pending.release();
    emscripten_fetch(&attr, url.c_str());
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
    // True although nothing was started: the answer has already been given, and false would send
    // the caller on to the blocking Fetch.
    if (!IsHttp(url, answer)) return true;
    auto pending = std::make_unique<Pending>();
    pending->answer = std::move(answer);
    pending->maxBytes = maxBytes;
    Start("GET", url, timeout, std::move(pending));
    return true;
}

bool UrlFetcher::PostLater(const std::string& url, std::string body, std::vector<Header> headers,
                           std::chrono::milliseconds timeout, Answer answer) {
    if (!IsHttp(url, answer)) return true;
    auto pending = std::make_unique<Pending>();
    pending->answer = std::move(answer);
    pending->keepBody = false;
    pending->body = std::move(body);
    for (Header& header : headers) {
        pending->headerTexts.push_back(std::move(header.name));
        pending->headerTexts.push_back(std::move(header.value));
    }
    // Pointers are collected only once all texts are stored. Growing the vector moves the strings,
    // and a short string keeps its characters inside itself, so an earlier pointer could dangle.
    for (const std::string& text : pending->headerTexts) pending->headers.push_back(text.c_str());
    // The list ends with a null pointer: one header gives name, value, null. Without headers the
    // list stays empty and Start leaves the attribute unset.
    if (!pending->headers.empty()) pending->headers.push_back(nullptr);
    Start("POST", url, timeout, std::move(pending));
    return true;
}

}  // namespace Platform::RemoteConfig
