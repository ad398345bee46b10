/*
 * Builds the services over four file queues that share one directory and are told apart by name.
 * Uploading is decided once from the URL, and each queue then gets an uploader of its own.
 */
#include "platform/analytics/AnalyticsServices.h"

#include "platform/analytics/FileEventQueue.h"
#include "platform/analytics/HttpBatchUploader.h"
#include "platform/log/Log.h"

namespace Platform::Analytics {

std::shared_ptr<AnalyticsServices> AnalyticsServices::OnDisk(const std::filesystem::path& directory,
                                                             const std::string& uploadUrl) {
    const bool upload = HttpBatchUploader::IsHttpUrl(uploadUrl);
    // An empty URL simply means no uploading and logs nothing.
    if (!upload && !uploadUrl.empty())
        Log::Error(std::string("<color=orange>") + UrlVariable +
                   " is not an http or https URL; analytics events stay on disk</color>");
    auto mailbox = std::make_shared<MainThreadMailbox>();
    auto queue = [&](const char* name) -> std::shared_ptr<IEventQueue> {
        FileEventQueue::Options options;
        options.directory = directory;
        options.name = name;
        // The same mailbox goes to the services below, so their Pump() runs what the queues post.
        options.mailbox = mailbox;
        if (upload) options.uploader = std::make_shared<HttpBatchUploader>(uploadUrl);
        return std::make_shared<FileEventQueue>(std::move(options));
    };
    return std::make_shared<AnalyticsServices>(
        Queues{queue("app"), queue("game"), queue("engine"), queue("social")}, mailbox);
}

}  // namespace Platform::Analytics
