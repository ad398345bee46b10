/*
 * Checks how a change of the network is noticed and what a button does about it. The controller
 * compares the state at intervals in a coroutine and announces a difference to its listeners,
 * while a read in between updates the state silently. The rig fixes the network's answer, and the
 * tests advance the clock or press the button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OutreachRig.h"
#include "framework/controllers/CoroutineController.h"
#include "outreach/InternetConnectionController.h"
#include "outreach/InternetRequiredButtonBehaviour.h"
#include "platform/ui/Button.h"

namespace {

using namespace OutreachTest;
using Essentials::Controllers::CoroutineController;
using Essentials::Controllers::InternetConnectionController;

TEST(Connection, EveryChangeIsAnnouncedOnceAtTheNextCheck) {
    OutreachRig rig;
    rig.services->AddComponent<InternetConnectionController>();
    std::vector<bool> announced;
    // The event is static and outlives the test, so the scoped connection has to drop a listener
    // that refers to a local vector.
    Platform::ScopedConnection listener = InternetConnectionController::StatusChanged.Subscribe(
        [&](bool online) { announced.push_back(online); });
    rig.StartScene();
    ASSERT_TRUE(InternetConnectionController::HasConnection());
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning(InternetConnectionController::kCheckRoutineKey));

    OutreachRig::SetOnline(false);
    // Nothing is heard at 1.5 seconds and the news is there at 2.5, so the check falls between the
    // two.
    rig.h.Advance(1.5);
    EXPECT_TRUE(announced.empty()) << "not before the check";
    rig.h.Advance(1.0);
    EXPECT_EQ(announced, std::vector<bool>{false});
    rig.h.Advance(4.0);
    EXPECT_EQ(announced, std::vector<bool>{false}) << "no change, no news";

    // A read records the state without announcing it, so the check finds no change.
    OutreachRig::SetOnline(true);
    EXPECT_TRUE(InternetConnectionController::HasConnection());
    rig.h.Advance(2.5);
    EXPECT_EQ(announced, std::vector<bool>{false});
    // The read above recorded the connection as back, so this loss counts as a new change. The
    // list gains a second false with no true before it.
    OutreachRig::SetOnline(false);
    rig.h.Advance(2.5);
    EXPECT_EQ(announced, (std::vector<bool>{false, false}));
}

TEST(Connection, AButtonThatNeedsTheNetworkOpensThePopupOfflineAndStillActs) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        OutreachRig rig;
        GameObject* popup = GameObject::Create("NoConnectionPopup", rig.services);
        popup->SetActive(false);
        Platform::Button* button =
            GameObject::Create("Rewarded", rig.services)->AddComponent<Platform::Button>();
        auto* required =
            button->gameObject().AddComponent<Game::Behaviours::InternetRequiredButtonBehaviour>();
        required->_button = button;
        required->_noConnectionPopup = popup;
        int actions = 0;
        // Stands for the button's own action. A count of 1 in both passes shows that opening the
        // popup does not swallow the press.
        Platform::ScopedConnection own = button->onClick.Subscribe([&actions] { ++actions; });
        // Must follow the rig's constructor, which sets the network to online.
        OutreachRig::SetOnline(online);
        rig.StartScene();
        button->Press();
        EXPECT_EQ(popup->ActiveSelf(), !online);
        EXPECT_EQ(actions, 1);
    }
}

}  // namespace
