#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/analytics/BatchUploader.h"

namespace Platform::Analytics {

// POSTs each batch to one http or https URL as JSON lines
// (Content-Type: application/x-ndjson), naming the queue in the header
// "X-Analytics-Queue". Only a 2xx answer counts as delivered; redirects are
// not followed. A transfer takes at most TimeoutSeconds.
class HttpBatchUploader final : public IBatchUploader {
public:
    static constexpr long ConnectTimeoutSeconds = 10;
    static constexpr long TimeoutSeconds = 30;

    explicit HttpBatchUploader(std::string url);
    ~HttpBatchUploader() override;
    HttpBatchUploader(const HttpBatchUploader&) = delete;
    HttpBatchUploader& operator=(const HttpBatchUploader&) = delete;

    // Whether url starts with http:// or https:// (in any case).
    static bool IsHttpUrl(std::string_view url);

    UploadResult Upload(std::string_view queue, const std::string& body,
                        const std::atomic<bool>& cancelled) override;

private:
    std::string _url;
    void* _curl = nullptr;  // made on first use, on the uploading thread
};

}  // namespace Platform::Analytics
