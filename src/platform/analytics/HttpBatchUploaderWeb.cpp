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

// A queue's uploads run on a thread the page does not have.
UploadResult HttpBatchUploader::Upload(std::string_view, const std::string&, const std::atomic<bool>&) {
    return {false, "no upload from the browser"};
}

}  // namespace Platform::Analytics
