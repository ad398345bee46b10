#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace Platform::Analytics {

struct UploadResult {
    bool delivered = false;  // the server took the batch (answered 2xx)
    std::string problem;     // why not, for the log: "HTTP 503", a transfer error
};

// Sends batches of queued events somewhere. Each queue has its own uploader,
// used only by that queue's background thread.
class IBatchUploader {
public:
    virtual ~IBatchUploader() = default;
    // One batch of the named queue ("app"): JSON texts, each ending in a
    // newline. Gives up soon once `cancelled` turns true.
    virtual UploadResult Upload(std::string_view queue, const std::string& body,
                                const std::atomic<bool>& cancelled) = 0;
};

}  // namespace Platform::Analytics
