/*
 * Binds four analytics SDKs to their queues and one shared mailbox, and keeps the instance that
 * Current() returns, creating an in-memory one when none is installed. Background answers reach
 * the SDKs only when the mailbox is pumped, which Settle and the destructor also do.
 */
#include "platform/analytics/AnalyticsServices.h"

#include <chrono>
#include <thread>
#include <utility>

namespace Platform::Analytics {
namespace {

std::shared_ptr<AnalyticsServices>& Installed() {
    static std::shared_ptr<AnalyticsServices> services;
    return services;
}

}  // namespace

// The SDKs are built from the member _queues, as the parameter has been moved from; _queues must
// therefore stay declared before them.
AnalyticsServices::AnalyticsServices(Queues queues, std::shared_ptr<MainThreadMailbox> mailbox)
    : _mailbox(std::move(mailbox)),
      _queues(std::move(queues)),
      _app(_queues.app),
      _game(_queues.game),
      _engine(_queues.engine),
      _social(_queues.social) {}

void AnalyticsServices::Settle(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const auto settled = [this] {
        for (const auto& queue : {_queues.app, _queues.game, _queues.engine, _queues.social})
            if (queue && !queue->Settled()) return false;
        return true;
    };
    // An answer may lead to more (a service ready starts another): pump until quiet.
    for (;;) {
        // Read before pumping: a queue that settles after this check may have posted an answer the
        // pump missed, so only a settled state followed by an empty pump ends the wait.
        const bool quiet = settled();
        if (_mailbox->Pump() == 0 && quiet) return;
        if (std::chrono::steady_clock::now() >= deadline) return;
        if (!quiet) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

AnalyticsServices::~AnalyticsServices() {
    // Closed before the last pump, so that answers posted up to then still run while the SDK
    // members exist.
    for (const auto& queue : {_queues.app, _queues.game, _queues.engine, _queues.social}) queue->Close();
    _mailbox->Pump();
}

std::shared_ptr<AnalyticsServices> AnalyticsServices::InMemory(MemoryEventQueue::Options options) {
    auto queue = [&] { return std::make_shared<MemoryEventQueue>(options); };
    return std::make_shared<AnalyticsServices>(Queues{queue(), queue(), queue(), queue()},
                                               std::make_shared<MainThreadMailbox>());
}

AnalyticsServices& AnalyticsServices::Current() {
    auto& services = Installed();
    if (!services) services = InMemory();
    return *services;
}

void AnalyticsServices::Install(std::shared_ptr<AnalyticsServices> services) {
    // The old services stop (and join their threads) before the new ones serve.
    Installed().reset();
    Installed() = std::move(services);
}

}  // namespace Platform::Analytics
