#include "platform/analytics/AnalyticsServices.h"

#include "platform/log/Log.h"

namespace Platform::Analytics {

// The page has no worker thread for the file queues and their uploads: the
// events of a run are kept in memory and go with the page.
std::shared_ptr<AnalyticsServices> AnalyticsServices::OnDisk(const std::filesystem::path&,
                                                             const std::string& uploadUrl) {
    if (!uploadUrl.empty()) Log::Info("Analytics events stay in the page; no upload from the browser");
    return InMemory();
}

}  // namespace Platform::Analytics
