#pragma once

// The remote configuration on a headless engine: the analytics controllers
// over in-memory services, a remote-config service with the URL a test gives
// (its cache in a temporary directory), and a fresh player record and store.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "analytics/AnalyticsRig.h"
#include "platform/engine/GameObject.h"
#include "platform/remoteconfig/RemoteConfigSdk.h"
#include "remote/AppDataRemoteInitializer.h"
#include "remote/RemoteConfigController.h"

namespace RemoteTest {

class RemoteRig {
public:
    explicit RemoteRig(const std::string& url = "") {
        _dir = std::filesystem::temp_directory_path() /
               ("numora-remote-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Install(url);
    }
    ~RemoteRig() {
        Platform::Destroy(object);
        analytics.harness.Frames(1);
        Platform::RemoteConfig::RemoteConfigSdk::Install(nullptr);
        std::filesystem::remove_all(_dir);
    }

    // A document served from a file URL.
    std::string FileUrl(const std::string& document) const {
        const std::filesystem::path file = _dir / "served.json";
        std::ofstream(file, std::ios::binary) << document;
        return "file://" + file.string();
    }
    void Install(const std::string& url) {
        sdk = Platform::RemoteConfig::RemoteConfigSdk::ForDataDirectory(_dir, url);
        Platform::RemoteConfig::RemoteConfigSdk::Install(sdk);
    }

    // The analytics controllers, then the remote controller and the starting assets, as the scene orders
    // them.
    void Start(bool online = true, float timeLimit = 3.0f) {
        analytics.AddControllers();
        object = Platform::GameObject::Create("RemoteConfig");
        object->SetActive(false);
        controller = object->AddComponent<Korvanta::RemoteConfigController>();
        controller->_hasConnection = [online] { return online; };
        controller->_remoteConfigTimeout = timeLimit;
        object->AddComponent<Game::Behaviours::AppDataRemoteInitializer>();
        object->SetActive(true);
    }
    // Frames until the decision, at most `seconds` of game time; between
    // them the service's answers run, waited for unless `waitForService` is false.
    void Settle(double seconds = 1.0, bool waitForService = true) {
        for (double t = 0; t < seconds && !Korvanta::RemoteConfigController::IsInitialized();
             t += analytics.harness.frameSeconds) {
            if (waitForService) sdk->WaitUntilIdle(std::chrono::seconds(2));
            sdk->Pump();
            analytics.harness.Frames(1);
        }
    }

    AnalyticsTest::AnalyticsRig analytics;
    std::shared_ptr<Platform::RemoteConfig::RemoteConfigSdk> sdk;
    Platform::GameObject* object = nullptr;
    Korvanta::RemoteConfigController* controller = nullptr;

private:
    std::filesystem::path _dir;
};

}  // namespace RemoteTest
