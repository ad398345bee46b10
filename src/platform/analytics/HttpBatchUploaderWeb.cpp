#include "platform/analytics/HttpBatchUploader.h"

#include <cctype>
#include <utility>

namespace Platform::Analytics {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

HttpBatchUploader::HttpBatchUploader(std::string url) : _url(std::move(url)) {}

HttpBatchUploader::~HttpBatchUploader() = default;

bool HttpBatchUploader::IsHttpUrl(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// A blocking upload has no place on the page's one thread: the page's queues
// send through the page's fetch instead (AnalyticsServicesWeb.cpp).
UploadResult HttpBatchUploader::Upload(std::string_view, const std::string&, const std::atomic<bool>&) {
    return {false, "no upload from the browser"};
}

}  // namespace Platform::Analytics
