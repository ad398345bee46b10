#include "platform/analytics/AnalyticsServices.h"

#include <emscripten/eventloop.h>

#include <functional>
#include <memory>
#include <utility>

#include "platform/analytics/HttpBatchUploader.h"
#include "platform/analytics/PageEventQueue.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/UrlFetcher.h"

// Copies the data folder to IndexedDB (web/numora-library.js).
extern "C" void numora_keep_data();

namespace Platform::Analytics {
namespace {

void RunLater(std::chrono::milliseconds pause, std::function<void()> work) {
    emscripten_set_timeout(
        [](void* data) {
            const std::unique_ptr<std::function<void()>> job(static_cast<std::function<void()>*>(data));
            (*job)();
        },
        static_cast<double>(pause.count()), new std::function<void()>(std::move(work)));
}

// A batch POSTed as the desktop sends it, through the page's fetch.
PageEventQueue::Send PostTo(std::string url) {
    return [url = std::move(url)](std::string_view queue, std::string body, PageEventQueue::Done done) {
        std::vector<RemoteConfig::UrlFetcher::Header> headers = {{"Content-Type", "application/x-ndjson"},
                                                                 {"X-Analytics-Queue", std::string(queue)}};
        RemoteConfig::UrlFetcher::PostLater(url, std::move(body), std::move(headers),
                                            std::chrono::seconds(HttpBatchUploader::TimeoutSeconds),
                                            [done = std::move(done)](RemoteConfig::FetchAnswer answer) {
                                                done({answer.ok, std::move(answer.error)});
                                            });
    };
}

}  // namespace

// The page keeps each service's events in the data folder and, given a URL,
// sends them from there with the page's fetch; a delivered batch leaves the
// folder, and IndexedDB, at once.
std::shared_ptr<AnalyticsServices> AnalyticsServices::OnDisk(const std::filesystem::path& directory,
                                                             const std::string& uploadUrl) {
    const bool upload = HttpBatchUploader::IsHttpUrl(uploadUrl);
    if (!upload && !uploadUrl.empty())
        Log::Error(
            "<color=orange>The page's analytics URL is not an http or https URL; analytics events stay "
            "in the data folder</color>");
    auto mailbox = std::make_shared<MainThreadMailbox>();
    auto queue = [&](const char* name) -> std::shared_ptr<IEventQueue> {
        PageEventQueue::Options options;
        options.directory = directory;
        options.name = name;
        options.mailbox = mailbox;
        if (upload) {
            options.send = PostTo(uploadUrl);
            options.later = &RunLater;
            options.sent = [] { numora_keep_data(); };
        }
        return std::make_shared<PageEventQueue>(std::move(options));
    };
    return std::make_shared<AnalyticsServices>(
        Queues{queue("app"), queue("game"), queue("engine"), queue("social")}, mailbox);
}

}  // namespace Platform::Analytics
