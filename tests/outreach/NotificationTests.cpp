/*
 * Checks when the game asks for leave to send notifications: on a level load, at the controller's
 * creation, on a plain request and after a panel closes. Tests add components to the rig's
 * inactive services object and set their fields, and StartScene then wakes them with everything in
 * place. A RecordingPermission usually stands in for the device and counts the requests. The
 * record that the player was asked lives in PlayerPrefs, so a test writes it before the scene
 * starts or reads it afterwards.
 */
#include <gtest/gtest.h>

#include "OutreachRig.h"
#include "outreach/NotificationController.h"
#include "outreach/NotificationRequestBehaviour.h"
#include "outreach/NotificationRequestOnCloseBehaviour.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

namespace {

using namespace OutreachTest;
using Game::Controllers::NotificationController;
using Platform::PlayerPrefs;

class NotificationTest : public ::testing::Test {
protected:
    // Call this before StartScene: the services object is still inactive, so the flag and the
    // permission are set by the time the controller wakes.
    NotificationController* AddController(bool askOnAwake = false) {
        auto* controller = rig.services->AddComponent<NotificationController>();
        controller->_requestAuthorizationOnAwake = askOnAwake;
        controller->SetPermission(&permission);
        return controller;
    }

    OutreachRig rig;
    RecordingPermission permission;
};

TEST_F(NotificationTest, TheLevelTriggerAsksOnceAtTheFirstLevelNotNumberedOne) {
    AddController();
    auto* trigger = rig.services->AddComponent<NotificationRequestBehaviour>();
    trigger->_level = rig.board;
    Platform::LogCapture log;
    rig.StartScene();  // a new player: Classic 1-1 loads
    rig.h.Frames(2);
    EXPECT_EQ(permission.requests, 0) << "not while the level number is 1";
    // The fallback of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationRequestBehaviour::kNotificationAskedKey, -1), -1);

    rig.controller->LoadLevel(2, 1, GameMode::Classic);  // another chapter, still number 1
    rig.h.Frames(2);
    EXPECT_EQ(permission.requests, 0);

    rig.controller->LoadSharedLevel({GameMode::Moves, 3, 2});  // a friend's level is not progress
    rig.h.Frames(2);
    EXPECT_EQ(permission.requests, 0);

    rig.controller->LoadLevel(1, 2, GameMode::Classic);
    rig.h.Frames(2);
    EXPECT_EQ(permission.requests, 1);
    EXPECT_EQ(log.Count("Request Notification"), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationRequestBehaviour::kNotificationAskedKey, -1), 1);

    rig.controller->LoadLevel(1, 3, GameMode::Classic);
    rig.h.Frames(2);
    EXPECT_EQ(permission.requests, 1) << "once per install";
    EXPECT_EQ(log.Count("Request Notification"), 1u);
}

TEST_F(NotificationTest, AnInstallThatWasAskedIsNotAskedAgain) {
    // Stored before the scene starts, as an earlier run would have left it. Level 1-4 is not
    // numbered 1, so without this key the load below would ask.
    PlayerPrefs::SetInt(NotificationRequestBehaviour::kNotificationAskedKey, 1);
    AddController();
    rig.services->AddComponent<NotificationRequestBehaviour>()->_level = rig.board;
    rig.StartScene();
    rig.controller->LoadLevel(1, 4, GameMode::Classic);
    rig.h.Frames(2);
    EXPECT_EQ(permission.requests, 0);
}

TEST(NotificationController, AsksAtItsCreationWhenSetToAndOnlyForAPermissionNotHeld) {
    // Each pass needs a new scene, because the question belongs to the controller's waking, which
    // happens at StartScene.
    for (const bool granted : {false, true}) {
        SCOPED_TRACE(granted);
        OutreachRig scene;
        RecordingPermission held;
        held.granted = granted;
        auto* controller = scene.services->AddComponent<NotificationController>();
        controller->_requestAuthorizationOnAwake = true;
        controller->SetPermission(&held);
        scene.StartScene();
        scene.h.Frames(2);
        EXPECT_EQ(held.requests, granted ? 0 : 1);
    }
}

TEST_F(NotificationTest, TheDesktopLogsTheRequest) {
    // No permission is set here, so the controller falls back on its own, which on the desktop
    // only writes a log line.
    rig.services->AddComponent<NotificationController>();
    rig.StartScene();
    Platform::LogCapture log;
    NotificationController::Instance()->RequestAuthorization();
    EXPECT_TRUE(log.Contains("Notifications: permission requested"));
}

TEST_F(NotificationTest, APanelLeftByItsButtonAsksOnceItHasClosed) {
    AddController();
    GameObject* intro = GameObject::Create("Intro");
    // Kept inactive until the button is assigned, so the behaviour already has it when the panel
    // first shows.
    intro->SetActive(false);
    Platform::Button* play = GameObject::Create("PlayButton", intro)->AddComponent<Platform::Button>();
    intro->AddComponent<Game::Behaviours::NotificationRequestOnCloseBehaviour>()->_button = play;
    intro->SetActive(true);
    rig.StartScene();

    play->Press();
    rig.h.Frames(2);
    EXPECT_EQ(permission.requests, 0) << "not while the panel is still up";
    // The press alone asks nothing; it takes the hiding that follows to send the request.
    intro->SetActive(false);
    rig.h.Frames(2);
    EXPECT_EQ(permission.requests, 1);

    // Shown and hidden again without its button: no question.
    intro->SetActive(true);
    intro->SetActive(false);
    rig.h.Frames(2);
    EXPECT_EQ(permission.requests, 1);
}

}  // namespace
