/*
 * Checks that registered popups are shown one at a time in the order they were registered. A test
 * closes a popup by deactivating its object, and the queue shows the next one within that same
 * call, so no frames are run. The queue follows only the popup it is showing itself: panels opened
 * or closed by other means must not move it.
 */
#include "screens/PopupQueueController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "screens/PanelBehaviour.h"

using Game::Behaviours::PanelBehaviour;
using Game::Controllers::PopupQueueController;
using Platform::GameObject;

namespace {

class PopupQueueTest : public testing::Test {
protected:
    PanelBehaviour* MakePopup(const std::string& id) {
        GameObject* go = GameObject::Create(id);
        // Inactive from the start, so showing it is left to the queue. The id given to the
        // component is what ActivePopup and the Opened event report.
        go->SetActive(false);
        return go->AddComponent<PanelBehaviour>(id);
    }
    static bool Shown(PanelBehaviour* p) { return p->gameObject().ActiveSelf(); }
    static void Close(PanelBehaviour* p) { p->gameObject().SetActive(false); }

    Platform::EngineHarness _harness;
    PopupQueueController* _queue = GameObject::Create("Queue")->AddComponent<PopupQueueController>();
};

TEST_F(PopupQueueTest, RegisteringTwiceShowsOnce) {
    PanelBehaviour* a = MakePopup("A");
    std::vector<std::string> opened;
    Platform::ScopedConnection c =
        PanelBehaviour::Opened.Subscribe([&](const std::string& id) { opened.push_back(id); });
    _queue->RegisterPopup(a);
    _queue->RegisterPopup(a);
    EXPECT_TRUE(Shown(a));
    // The popup on screen still counts as queued, so one popup registered twice gives 1.
    EXPECT_EQ(_queue->QueuedCount(), 1u);
    Close(a);
    // Compared after the close, because a second entry for A would only open then and add another
    // "A" to the list.
    EXPECT_EQ(opened, std::vector<std::string>{"A"});
}

TEST_F(PopupQueueTest, ShowsInRegistrationOrderOneAtATime) {
    PanelBehaviour* a = MakePopup("A");
    PanelBehaviour* b = MakePopup("B");
    PanelBehaviour* c = MakePopup("C");
    _queue->RegisterPopup(a);
    _queue->RegisterPopup(b);
    _queue->RegisterPopup(c);
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));

    // B opened and closed by other means does not move the queue.
    b->gameObject().SetActive(true);
    Close(b);
    EXPECT_TRUE(Shown(a));
    EXPECT_EQ(_queue->ActivePopup(), "A");

    Close(a);
    EXPECT_TRUE(Shown(b));
    EXPECT_EQ(_queue->ActivePopup(), "B");
    Close(b);
    EXPECT_TRUE(Shown(c));
    Close(c);
    EXPECT_EQ(_queue->QueuedCount(), 0u);
}

TEST_F(PopupQueueTest, ClosingTheLastPopupAgainDoesNothing) {
    PanelBehaviour* a = MakePopup("A");
    PanelBehaviour* b = MakePopup("B");
    _queue->RegisterPopup(a);
    Close(a);
    // Shown and closed again outside the queue: nothing to advance, no fault.
    a->gameObject().SetActive(true);
    Close(a);
    // The stray close must not leave the queue believing a popup is active, or B would wait
    // forever.
    _queue->RegisterPopup(b);
    EXPECT_TRUE(Shown(b));
    EXPECT_EQ(_queue->ActivePopup(), "B");
}

TEST_F(PopupQueueTest, ADestroyedQueuedPopupIsSkipped) {
    PanelBehaviour* a = MakePopup("A");
    PanelBehaviour* b = MakePopup("B");
    PanelBehaviour* c = MakePopup("C");
    _queue->RegisterPopup(a);
    _queue->RegisterPopup(b);
    _queue->RegisterPopup(c);
    // B dies while waiting behind A, so the queue meets a dead entry when A closes and has to go
    // on to C in the same step.
    Platform::DestroyImmediate(&b->gameObject());
    Close(a);
    EXPECT_TRUE(Shown(c));
    EXPECT_EQ(_queue->ActivePopup(), "C");
}

TEST_F(PopupQueueTest, AnInactiveQueueDoesNotListen) {
    PanelBehaviour* a = MakePopup("A");
    PanelBehaviour* b = MakePopup("B");
    _queue->RegisterPopup(a);
    _queue->RegisterPopup(b);
    // Switched off with A on screen and B waiting: the close of A goes unheard, so B stays hidden.
    _queue->gameObject().SetActive(false);
    Close(a);
    EXPECT_FALSE(Shown(b));
}

}  // namespace
