/*
 * Performs one blocking libcurl transfer per Fetch call and turns its outcome into a FetchAnswer.
 * A Transfer on the stack links the call with its two callbacks: Collect gathers the body up to
 * the limit, and CheckCancelled watches the caller's flag. Fetch then sorts out size,
 * cancellation, timeout, other library errors and HTTP status, in that order. The two deferred
 * functions return false, which tells a caller to run Fetch on a thread of its own.
 */
#include "platform/remoteconfig/UrlFetcher.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Platform::RemoteConfig {
namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    // Needed because libcurl reports a stop from Collect as a plain write error.
    bool tooLarge = false;
    // Borrowed from the caller of Fetch, which must keep it alive until the transfer ends.
    const std::atomic<bool>* cancelled = nullptr;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never passes the limit. With a limit of 1,048,576 and
    // 1,048,000 bytes held, a block of 576 still fits and one of 577 ends the transfer.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // stops the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A nonzero result makes libcurl abort, which Fetch sees as CURLE_ABORTED_BY_CALLBACK.
int CheckCancelled(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->cancelled->load() ? 1 : 0;
}

// 1,048,576 reads as "1 MiB", while 1,500 is no whole multiple and reads as "1500 bytes".
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = 1u << 20;
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

void UrlFetcher::InitialiseOnce() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

FetchAnswer UrlFetcher::Fetch(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes,
                              const std::atomic<bool>& cancelled) {
    InitialiseOnce();
    if (!IsSupported(url)) return {false, {}, "the URL is not http, https or file"};
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    CURL* curl = handle.get();
    if (!curl) return {false, {}, "no transfer could be set up"};

    Transfer transfer;
    transfer.maxBytes = maxBytes;
    transfer.cancelled = &cancelled;
    // libcurl takes 0 as no time limit, so a zero or negative timeout becomes 1 ms.
    const long limit = static_cast<long>(timeout.count() > 0 ? timeout.count() : 1);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Leaves out file, so a server's redirect cannot lead to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for timeouts, which do not suit a transfer on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limit);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limit);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Numora");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING,
                     "");  // any the library decodes; the limit counts decoded bytes
    // This helps only when the size is known in advance; Collect enforces the limit for the rest.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default, and without them CheckCancelled would not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return {false, {}, "the answer is larger than " + SizeText(maxBytes)};
    if (code == CURLE_ABORTED_BY_CALLBACK) return {false, {}, "the fetch was cancelled"};
    if (code == CURLE_OPERATION_TIMEDOUT) return {false, {}, "no answer in time"};
    if (code != CURLE_OK) return {false, {}, curl_easy_strerror(code)};
    // The prefix covers both http and https. A status such as 404 still gives CURLE_OK, so it is
    // checked here; a file URL has no status to check.
    if (StartsWithNoCase(url, "http")) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200 || status > 299)
            return {false, {}, "the server answered HTTP " + std::to_string(status)};
    }
    return {true, std::move(transfer.body), {}};
}

bool UrlFetcher::FetchLater(const std::string&, std::chrono::milliseconds, std::size_t, Answer) {
    return false;
}

bool UrlFetcher::PostLater(const std::string&, std::string, std::vector<Header>, std::chrono::milliseconds,
                           Answer) {
    // Nothing is started and the answer is not called, so the caller learns of it only from this
    // result.
    return false;
}

}  // namespace Platform::RemoteConfig
