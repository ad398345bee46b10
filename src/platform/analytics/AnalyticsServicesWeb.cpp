#include "platform/analytics/AnalyticsServices.h"

#include "platform/analytics/PageEventQueue.h"
#include "platform/log/Log.h"

namespace Platform::Analytics {

// The page keeps each service's events in the data folder; it has no thread
// for the desktop's uploading queues, so nothing is sent from the browser yet.
std::shared_ptr<AnalyticsServices> AnalyticsServices::OnDisk(const std::filesystem::path& directory,
                                                             const std::string& uploadUrl) {
    if (!uploadUrl.empty())
        Log::Info("Analytics events stay in the page's data folder; no upload from the browser");
    auto mailbox = std::make_shared<MainThreadMailbox>();
    auto queue = [&](const char* name) -> std::shared_ptr<IEventQueue> {
        return std::make_shared<PageEventQueue>(PageEventQueue::Options{directory, name, mailbox});
    };
    return std::make_shared<AnalyticsServices>(
        Queues{queue("app"), queue("game"), queue("engine"), queue("social")}, mailbox);
}

}  // namespace Platform::Analytics
