/*
 * Sends event batches over HTTP with libcurl's blocking easy interface. The constructor sees to
 * libcurl's process-wide setup; the first Upload creates the transfer handle, later ones reuse it,
 * and the destructor frees it. Upload sets its options afresh, runs the transfer on the calling
 * thread and turns the outcome into an UploadResult. Since the handle is shared between calls,
 * uploads through one object must not overlap.
 */
#include "platform/analytics/HttpBatchUploader.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>
#include <utility>

namespace Platform::Analytics {
namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// libcurl treats a return value other than the number of bytes offered as a write error, so the
// full amount is claimed.
std::size_t DiscardAnswer(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// A nonzero return makes libcurl abort the transfer, which Upload then reports as undelivered.
int CheckCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

}  // namespace

HttpBatchUploader::HttpBatchUploader(std::string url) : _url(std::move(url)) {
    // Made on the thread that builds the uploaders, before any uploads run.
    InitialiseCurlOnce();
}

HttpBatchUploader::~HttpBatchUploader() {
    if (_curl) curl_easy_cleanup(static_cast<CURL*>(_curl));
}

bool HttpBatchUploader::IsHttpUrl(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

UploadResult HttpBatchUploader::Upload(std::string_view queue, const std::string& body,
                                       const std::atomic<bool>& cancelled) {
    if (!_curl) _curl = curl_easy_init();
    CURL* curl = static_cast<CURL*>(_curl);
    if (!curl) return {false, "no transfer could be set up"};
    // Clears the previous call's options, with their pointers to its body and cancel flag, but
    // keeps open connections for reuse.
    curl_easy_reset(curl);

    const std::string queueHeader = "X-Analytics-Queue: " + std::string(queue);
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-ndjson");
    headers = curl_slist_append(headers, queueHeader.c_str());
    headers = curl_slist_append(headers, "Expect:");  // send the body at once, never wait for 100-continue

    curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps only the pointer, so body must stay unchanged until curl_easy_perform returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Numora");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardAnswer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancelled));

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The list is not copied by libcurl either, so it can be freed only after the transfer.
    curl_slist_free_all(headers);

    if (code != CURLE_OK) return {false, curl_easy_strerror(code)};
    // An answer such as 404 or 503 still gives CURLE_OK, so the status needs its own check.
    if (status < 200 || status > 299) return {false, "HTTP " + std::to_string(status)};
    return {true, {}};
}

}  // namespace Platform::Analytics
