#pragma once

// The analytics controllers on a headless engine over in-memory services
// (answering at once, or when Answer() is called), with a fresh player record.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/AppAnalyticsController.h"
#include "analytics/ProgressionAnalyticsController.h"
#include "framework/controllers/CoroutineController.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/MemoryEventQueue.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "record/AppData.h"

namespace AnalyticsTest {

using Platform::Analytics::AnalyticsServices;
using Platform::Analytics::MemoryEventQueue;

class AnalyticsRig {
public:
    explicit AnalyticsRig(MemoryEventQueue::Options options = {})
        : services(AnalyticsServices::InMemory(options)), scoped(services) {}

    // An object named "Analytics" with the app and game controllers (the game one starting on load unless
    // told not to).
    Platform::GameObject* AddControllers(bool gameStartsOnLoad = true) {
        Platform::GameObject* object = Platform::GameObject::Create("Analytics");
        object->SetActive(false);  // set up before they wake, as a scene does
        app = object->AddComponent<Korvanta::AppAnalyticsController>();
        auto* progression = object->AddComponent<Game::Controllers::ProgressionAnalyticsController>();
        progression->_initializeOnLoad = gameStartsOnLoad;
        game = progression;
        object->SetActive(true);
        return object;
    }

    MemoryEventQueue& Queue(const std::shared_ptr<Platform::Analytics::IEventQueue>& queue) const {
        return static_cast<MemoryEventQueue&>(*queue);
    }
    void Answer() {
        for (const auto& queue : {services->GetQueues().app, services->GetQueues().game,
                                  services->GetQueues().engine, services->GetQueues().social})
            Queue(queue).Answer();
    }
    // A queue's lines without their time stamps.
    std::vector<std::string> Lines(const std::shared_ptr<Platform::Analytics::IEventQueue>& queue) const {
        std::vector<std::string> lines;
        for (const std::string& line : Queue(queue).Lines()) {
            nlohmann::ordered_json json = nlohmann::ordered_json::parse(line);
            json.erase("time");
            lines.push_back(json.dump());
        }
        return lines;
    }
    std::vector<std::string> AppLines() const { return Lines(services->GetQueues().app); }
    std::vector<std::string> GameLines() const { return Lines(services->GetQueues().game); }

    std::shared_ptr<AnalyticsServices> services;
    Platform::Analytics::ScopedAnalyticsServices scoped;
    Platform::ScopedPlayerPrefs prefs;

private:
    struct FreshRecord {
        FreshRecord() { Essentials::Controllers::AppData::ResetForTests(); }
        ~FreshRecord() { Essentials::Controllers::AppData::ResetForTests(); }
    } _record;

public:
    Platform::EngineHarness harness;
    Korvanta::AppAnalyticsController* app = nullptr;
    Game::Controllers::ProgressionAnalyticsController* game = nullptr;
};

}  // namespace AnalyticsTest
