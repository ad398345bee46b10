#pragma once

// The board with a real level controller (the game's builders), the app's
// scheduler and popup queue, and an object for the device services under
// test; the network answers as each test sets it. Built inactive: a test
// adds and sets its components, then StartScene() wakes everything and the
// first frame loads the stored frontier.

#include <memory>
#include <vector>

#include "framework/controllers/CoroutineController.h"
#include "framework/poolsystem/PoolController.h"
#include "levels/LevelSceneDefaults.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/device/IInAppReview.h"
#include "platform/device/INotificationPermission.h"
#include "play/BoardRig.h"
#include "play/LevelController.h"
#include "screens/PanelBehaviour.h"
#include "screens/PopupQueueController.h"

namespace OutreachTest {

using Game::Behaviours::GameMode;
using Platform::GameObject;
using Platform::NetworkReachability;

class OutreachRig : public PlayTest::BoardRig {
public:
    OutreachRig() {
        SetOnline(true);
        app = GameObject::Create("App");
        app->SetActive(false);
        app->AddComponent<Essentials::PoolSystem::PoolController>();
        app->AddComponent<Essentials::Controllers::CoroutineController>();
        queue = app->AddComponent<Game::Controllers::PopupQueueController>();
        controller = root->AddComponent<Game::Controllers::LevelController>();
        controller->_level = board;
        controller->_input = input;
        controller->_offsets = Game::Behaviours::LevelSceneDefaults::StarThresholds();
        controller->_levelBuilders = Game::Behaviours::LevelSceneDefaults::Builders();
        services = GameObject::Create("Services");
        services->SetActive(false);
    }
    ~OutreachRig() { Platform::ConnectivityMonitor::SetCurrent(nullptr); }

    static void SetOnline(bool online) {
        Platform::ConnectivityMonitor::SetCurrent(Platform::ConnectivityMonitor::Fixed(
            online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable));
    }

    void StartScene() {
        app->SetActive(true);
        Start();
        services->SetActive(true);
        h.Frames(1);
    }

    // Plays Classic chapter/level and passes it, as the result popup's way on does.
    void CompleteLevel(int chapter, int level) {
        controller->LoadLevel(chapter, level, GameMode::Classic);
        controller->Pass(true, 0);
        h.Frames(1);
    }

    // A closed popup of the queue, with its panel id as its name.
    Game::Behaviours::PanelBehaviour* Popup(const std::string& id) {
        GameObject* popup = GameObject::Create(id);
        popup->SetActive(false);
        return popup->AddComponent<Game::Behaviours::PanelBehaviour>(id);
    }

    GameObject* app = nullptr;
    GameObject* services = nullptr;
    Game::Controllers::PopupQueueController* queue = nullptr;
    Game::Controllers::LevelController* controller = nullptr;
};

// Counts the requests and answers as told.
class RecordingPermission : public Platform::INotificationPermission {
public:
    bool IsGranted() const override { return granted; }
    void Request() override { ++requests; }

    bool granted = false;
    int requests = 0;
};

// A review service whose two steps end as told: at once, or when Finish is called.
class ScriptedReview : public Platform::Component, public Platform::IInAppReview {
public:
    void RequestReviewFlow(Done done) override {
        steps.push_back("request");
        Answer(std::move(done), requestCode);
    }
    void LaunchReviewFlow(Done done) override {
        steps.push_back("launch");
        Answer(std::move(done), launchCode);
    }
    void Finish(Platform::ReviewErrorCode code) {
        if (Done done = std::exchange(waiting, nullptr)) done(code);
    }

    Platform::ReviewErrorCode requestCode = Platform::ReviewErrorCode::NoError;
    Platform::ReviewErrorCode launchCode = Platform::ReviewErrorCode::NoError;
    bool later = false;  // the steps end only on Finish
    std::vector<std::string> steps;

private:
    void Answer(Done done, Platform::ReviewErrorCode code) {
        if (later)
            waiting = std::move(done);
        else
            done(code);
    }
    Done waiting;
};

}  // namespace OutreachTest
