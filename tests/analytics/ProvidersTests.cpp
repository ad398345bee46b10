/*
 * Checks when each analytics controller becomes ready, what it records on starting, and what
 * happens when its event queue answers late or cannot be opened. The rig swaps in memory queues,
 * so a test decides when the answer comes and reads back the recorded lines. Actions handed to a
 * controller wait for that answer and then run once. The engine controller also needs a frame to
 * pass, because it starts with the scene and not on creation.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <system_error>
#include <vector>

#include "analytics/AnalyticsRig.h"
#include "analytics/EngineAnalyticsController.h"
#include "analytics/SocialSdkController.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace {

using AnalyticsTest::AnalyticsRig;
using Game::Controllers::EngineAnalyticsController;
using Game::Controllers::ProgressionAnalyticsController;
using Game::Controllers::SocialSdkController;
using Platform::Analytics::MemoryEventQueue;

// Two ways for the queues to behave: opening succeeds but stays pending until the rig's Answer is
// called, or it fails immediately with a permission error.
const MemoryEventQueue::Options kAnswerLater{.openError = {}, .answerLater = true};
const MemoryEventQueue::Options kCannotWrite{.openError = std::make_error_code(std::errc::permission_denied),
                                             .answerLater = false};

TEST(AppAnalyticsController, ActionsWaitForReadinessThenRunInOrderOnceEach) {
    AnalyticsRig rig(kAnswerLater);
    Platform::LogCapture log;
    rig.AddControllers();
    std::vector<int> ran;
    rig.app->DoAfterInitialize([&] { ran.push_back(1); });
    // An empty action is accepted and skipped; it must neither break the run nor disturb the order
    // of its neighbours.
    rig.app->DoAfterInitialize(nullptr);
    rig.app->DoAfterInitialize([&] { ran.push_back(2); });
    // Frames alone must not make the controller ready while the answer is pending.
    rig.harness.Frames(3);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(rig.app->IsInitialized());

    // Switched off first, so that finding it on afterwards proves the controller did it when the
    // answer came.
    rig.services->App().SetAnalyticsCollectionEnabled(false);
    rig.Answer();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(rig.app->IsInitialized());
    EXPECT_TRUE(rig.services->App().AnalyticsCollectionEnabled());
    EXPECT_TRUE(log.Contains("<color=orange>Set analytics collection enabled</color>"));
    EXPECT_TRUE(log.Contains("<color=orange>App analytics initialized</color>"));

    rig.app->DoAfterInitialize([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "once ready, at once";
    // Raising the event by hand would run the three actions again if any of them were still
    // subscribed.
    rig.app->Initialized.Raise();
    EXPECT_EQ(ran.size(), 3u) << "the waiting listeners are gone";
}

TEST(AppAnalyticsController, MissingDependenciesLeaveItNeverReady) {
    AnalyticsRig rig(kCannotWrite);
    Platform::LogCapture log;
    rig.AddControllers();
    bool ran = false;
    rig.app->DoAfterInitialize([&] { ran = true; });
    rig.harness.Frames(3);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(rig.app->IsInitialized());
    // The permission error given to the queues surfaces here as a dependency status, and start-up
    // stops before collection is switched on.
    EXPECT_TRUE(
        log.Contains("<color=orange>Could not resolve all app analytics dependencies: "
                     "UnavailablePermission</color>"));
    EXPECT_FALSE(log.Contains("Set analytics collection enabled"));
}

// The answer arrives for a controller that has been destroyed, so the pending callback must not
// act on it.
TEST(AppAnalyticsController, AnAnswerAfterItIsGoneChangesNothing) {
    AnalyticsRig rig(kAnswerLater);
    Platform::GameObject* object = rig.AddControllers();
    Platform::DestroyImmediate(object);
    // Off before the answer, so any late start-up work would show up as collection being on again.
    rig.services->App().SetAnalyticsCollectionEnabled(false);
    Platform::LogCapture log;
    rig.Answer();
    EXPECT_FALSE(log.Contains("App analytics initialized"));
    EXPECT_FALSE(rig.services->App().AnalyticsCollectionEnabled()) << "nothing was switched on";
}

TEST(ProgressionAnalyticsController, StartsOnLoadOnlyWhenAskedAndOnEveryTrackingAnswer) {
    using Callback = void (ProgressionAnalyticsController::*)();
    // All of these lead to the same start, whatever the player answered to the tracking question.
    // Pointers to members let one loop cover them.
    const Callback answers[] = {&ProgressionAnalyticsController::Initialize,
                                &ProgressionAnalyticsController::GameAnalyticsATTListenerNotDetermined,
                                &ProgressionAnalyticsController::GameAnalyticsATTListenerRestricted,
                                &ProgressionAnalyticsController::GameAnalyticsATTListenerDenied,
                                &ProgressionAnalyticsController::GameAnalyticsATTListenerAuthorized,
                                &ProgressionAnalyticsController::OnATTResult};
    for (const Callback answer : answers) {
        AnalyticsRig rig;
        // With the start on load turned off, the two frames below must leave the controller
        // waiting for a call.
        rig.AddControllers(false);
        int ran = 0;
        rig.game->DoAfterInitialize([&] { ++ran; });
        rig.harness.Frames(2);
        EXPECT_FALSE(rig.game->IsInitialized());
        (rig.game->*answer)();
        (rig.game->*answer)();
        EXPECT_TRUE(rig.game->IsInitialized());
        // The callback was made twice, yet the waiting action ran once: a repeated answer must not
        // start things again.
        EXPECT_EQ(ran, 1);
    }
    AnalyticsRig onLoad;
    onLoad.AddControllers(true);
    // No frame is needed here. The queues answer at once, so the controller is ready as soon as
    // its object is activated.
    EXPECT_TRUE(onLoad.game->IsInitialized());
}

TEST(ProgressionAnalyticsController, EventsThatCannotBeKeptLeaveItNeverReady) {
    AnalyticsRig rig(kCannotWrite);
    Platform::LogCapture log;
    rig.AddControllers(true);
    EXPECT_FALSE(rig.game->IsInitialized());
    EXPECT_TRUE(log.Contains("Game analytics could not start"));
}

TEST(EngineAnalyticsController, StartsWithTheSceneAndRecordsTheStart) {
    AnalyticsRig rig;
    Platform::LogCapture log;
    auto* engine = Platform::GameObject::Create("Engine")->AddComponent<EngineAnalyticsController>();
    bool ran = false;
    // Registered before the start, so it has to be held until the first frame and then run.
    engine->DoAfterInitialize([&] { ran = true; });
    EXPECT_FALSE(engine->IsInitialized()) << "not when created: when the scene starts";
    rig.harness.Frames(1);
    EXPECT_TRUE(engine->IsInitialized());
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.Contains("Engine analytics service initialized"));
    EXPECT_EQ(rig.Lines(rig.services->GetQueues().engine),
              (std::vector<std::string>{R"({"name":"appStart","params":{"environment":"production"}})"}));
}

TEST(EngineAnalyticsController, AFailedStartIsLoggedAndLeavesItNotReady) {
    AnalyticsRig rig(kCannotWrite);
    Platform::LogCapture log;
    auto* engine = Platform::GameObject::Create("Engine")->AddComponent<EngineAnalyticsController>();
    rig.harness.Frames(2);
    EXPECT_FALSE(engine->IsInitialized());
    // The reason in the log is the message of the error code the queues were given.
    EXPECT_TRUE(log.Contains("Engine services could not start: Permission denied"));
}

TEST(SocialSdkController, RecordsOneActivationPerStartAndOutlivesTheScene) {
    AnalyticsRig rig(kAnswerLater);
    Platform::GameObject* first = Platform::GameObject::Create("SocialSdk");
    first->AddComponent<SocialSdkController>();
    // Moved out of the current scene on creation, so a scene change does not destroy it.
    EXPECT_EQ(first->scene(), Platform::SceneManager::DontDestroyOnLoadScene());
    const auto social = rig.services->GetQueues().social;
    EXPECT_TRUE(rig.Lines(social).empty()) << "the activation waits for the SDK's start";
    rig.Answer();
    EXPECT_EQ(rig.Lines(social).size(), 1u);
    // The queue has been answered by now, so this second controller records without another
    // Answer. The total becomes two lines, one for each start.
    Platform::GameObject::Create("SocialSdk2")->AddComponent<SocialSdkController>();
    EXPECT_EQ(rig.Lines(social), (std::vector<std::string>(2, R"({"name":"activateApp","params":{}})")))
        << "an SDK already started records at once";
}

TEST(SocialSdkController, RecordsNothingWhenItsEventsCannotBeKept) {
    AnalyticsRig rig(kCannotWrite);
    Platform::GameObject::Create("SocialSdk")->AddComponent<SocialSdkController>();
    EXPECT_TRUE(rig.Lines(rig.services->GetQueues().social).empty());
}

TEST(AnalyticsControllers, EveryServiceStampsItsEventsWithTheGamesClock) {
    AnalyticsRig rig;
    // A fixed time makes the expected stamp exact; a service reading the host's clock would
    // differ.
    const std::chrono::sys_seconds christmas = std::chrono::sys_days{std::chrono::year{2026} / 12 / 25};
    Essentials::Controllers::AppData::SetUtcClock([&] { return christmas; });
    rig.AddControllers();
    Platform::GameObject::Create("Engine")->AddComponent<EngineAnalyticsController>();
    Platform::GameObject::Create("SocialSdk")->AddComponent<SocialSdkController>();
    rig.harness.Frames(1);
    // The app and game services get an event by hand, while the engine and social queues already
    // hold the one recorded at their start.
    rig.services->App().LogEvent("Tapped");
    rig.services->Game().AddDesignEvent("Tapped");
    const auto& queues = rig.services->GetQueues();
    for (const auto& queue : {queues.app, queues.game, queues.engine, queues.social}) {
        // An empty queue would pass the loop below without checking a single stamp.
        ASSERT_FALSE(rig.Queue(queue).Lines().empty());
        for (const std::string& line : rig.Queue(queue).Lines())
            EXPECT_EQ(nlohmann::json::parse(line)["time"], "2026-12-25T00:00:00.000Z") << line;
    }
    // The clock captures a local by reference, so it is removed before that goes out of scope.
    Essentials::Controllers::AppData::SetUtcClock(nullptr);
}

}  // namespace
