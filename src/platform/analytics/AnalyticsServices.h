#pragma once

#include <chrono>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/analytics/AppAnalyticsSdk.h"
#include "platform/analytics/EngineServices.h"
#include "platform/analytics/EventQueue.h"
#include "platform/analytics/GameAnalyticsSdk.h"
#include "platform/analytics/MainThreadMailbox.h"
#include "platform/analytics/MemoryEventQueue.h"
#include "platform/analytics/SocialSdk.h"

namespace Platform::Analytics {

// The outside analytics services of the run, each over its own queue, and the
// mailbox that brings their answers and log lines to the main thread.
// Reached the way game code expects, through Current(); until the
// application installs its own, services over memory queues serve (ready
// at once, nothing lasts).
class AnalyticsServices {
public:
    static constexpr const char* UrlVariable = "NUMORA_ANALYTICS_URL";

    struct Queues {
        std::shared_ptr<IEventQueue> app, game, engine, social;
    };

    AnalyticsServices(Queues queues, std::shared_ptr<MainThreadMailbox> mailbox);
    // Stops the queues' background work, then delivers what is left in the mailbox.
    ~AnalyticsServices();
    AnalyticsServices(const AnalyticsServices&) = delete;
    AnalyticsServices& operator=(const AnalyticsServices&) = delete;

    // File queues app, game, engine and social in directory. An http or
    // https uploadUrl receives their events; any other non-empty one is
    // refused with an error line and the events stay on disk.
    static std::shared_ptr<AnalyticsServices> OnDisk(const std::filesystem::path& directory,
                                                     const std::string& uploadUrl);
    static std::shared_ptr<AnalyticsServices> InMemory(MemoryEventQueue::Options options = {});

    AppAnalyticsSdk& App() { return _app; }
    GameAnalyticsSdk& Game() { return _game; }
    EngineServices& Engine() { return _engine; }
    SocialSdk& Social() { return _social; }
    const Queues& GetQueues() const { return _queues; }

    // Runs, on the main thread, what the background threads have answered. Once a frame.
    void Pump() { _mailbox->Pump(); }
    // At quit, while the scene still stands: waits up to `limit` for the
    // queues still opening and runs their answers, so the events of a short
    // run that were waiting for readiness are kept rather than dropped.
    void Settle(std::chrono::milliseconds limit);

    static AnalyticsServices& Current();
    // Replaces the current services; nullptr installs fresh in-memory ones.
    static void Install(std::shared_ptr<AnalyticsServices> services);

private:
    std::shared_ptr<MainThreadMailbox> _mailbox;
    Queues _queues;
    AppAnalyticsSdk _app;
    GameAnalyticsSdk _game;
    EngineServices _engine;
    SocialSdk _social;
};

// Installs services for the lifetime of a scope, then fresh in-memory ones (tests).
class ScopedAnalyticsServices {
public:
    explicit ScopedAnalyticsServices(std::shared_ptr<AnalyticsServices> services = nullptr)
        : _services(services ? std::move(services) : AnalyticsServices::InMemory()) {
        AnalyticsServices::Install(_services);
    }
    ~ScopedAnalyticsServices() { AnalyticsServices::Install(nullptr); }
    ScopedAnalyticsServices(const ScopedAnalyticsServices&) = delete;
    ScopedAnalyticsServices& operator=(const ScopedAnalyticsServices&) = delete;

    AnalyticsServices& Services() const { return *_services; }

private:
    std::shared_ptr<AnalyticsServices> _services;
};

}  // namespace Platform::Analytics
