/*
 * Fixes the order and number of lifecycle calls a component receives, from Awake to OnDestroy.
 * Recorder components write each callback to a shared journal, the tests create, switch, destroy
 * or run frames, and Calls returns the journal with or without the per-frame entries. Some tests
 * give a recorder an action that runs inside a chosen callback, to see what changes made in the
 * middle of a frame do. The last test covers the teardown of the engine itself.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"

using namespace Platform;
using EngineTest::Calls;
using EngineTest::Journal;
using EngineTest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // Earlier tests leave entries in the static journal, including those from the teardown of
    // their engine, so each test starts by emptying it.
    Lifecycle() { Journal().clear(); }
    EngineHarness h;
};

TEST_F(Lifecycle, OrderOfCallsOverALife) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(Calls(true, true), (Strings{"a:Awake", "a:OnEnable"}))
        << "Awake and OnEnable run inside AddComponent";
    h.frameSeconds = 0.02;  // one fixed step per frame
    h.Frames(1);
    EXPECT_EQ(Calls(true, true),
              (Strings{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    Journal().clear();
    Destroy(go);
    EXPECT_TRUE(Journal().empty()) << "Destroy waits for the end of the frame";
    // The object still gets its full last frame. OnDisable and OnDestroy come only after
    // LateUpdate.
    h.Frames(1);
    EXPECT_EQ(Calls(true, true),
              (Strings{"a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(Lifecycle, ActivationChangesFireOncePerChange) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& child, Recorder& r)> act;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"parent off", [](GameObject& p, GameObject&, Recorder&) { p.SetActive(false); }, {"c:OnDisable"}},
        {"parent off twice",
         [](GameObject& p, GameObject&, Recorder&) {
             p.SetActive(false);
             p.SetActive(false);
         },
         {"c:OnDisable"}},
        {"parent off then on",
         [](GameObject& p, GameObject&, Recorder&) {
             p.SetActive(false);
             p.SetActive(true);
         },
         {"c:OnDisable", "c:OnEnable"}},
        {"child off under inactive parent",
         [](GameObject& p, GameObject& c, Recorder&) {
             p.SetActive(false);
             c.SetActive(false);
             // The child's own flag is off by now, so switching the parent back on does not wake
             // it, and the single OnDisable remains.
             p.SetActive(true);
         },
         {"c:OnDisable"}},
        {"disable then deactivate",
         [](GameObject& p, GameObject&, Recorder& r) {
             r.SetEnabled(false);
             // The component had its OnDisable when it was disabled, so deactivating the object
             // adds no second one.
             p.SetActive(false);
         },
         {"c:OnDisable"}},
        {"enable while object inactive",
         [](GameObject& p, GameObject&, Recorder& r) {
             r.SetEnabled(false);
             p.SetActive(false);
             // The component is enabled again, but OnEnable also needs an active object, so no
             // call follows.
             r.SetEnabled(true);
         },
         {"c:OnDisable"}},
        {"move under inactive parent",
         [](GameObject&, GameObject& c, Recorder&) {
             GameObject* off = GameObject::Create("off");
             off->SetActive(false);
             // A change of parent counts as a change of activation if it alters whether the object
             // is active in the hierarchy.
             c.SetParent(off);
         },
         {"c:OnDisable"}},
    };
    for (const auto& tc : cases) {
        GameObject* parent = GameObject::Create("P");
        GameObject* child = GameObject::Create("C", parent);
        Recorder* r = child->AddComponent<Recorder>("c");
        // Drops the Awake and OnEnable from AddComponent, so that expected lists only what the
        // action causes.
        Journal().clear();
        tc.act(*parent, *child, *r);
        EXPECT_EQ(Calls(), tc.expected) << tc.name;
        // Takes the child with it, except in the last case, where the child has moved under
        // another object.
        DestroyImmediate(parent);
    }
}

TEST_F(Lifecycle, AwakeWaitsForTheObjectToBecomeActive) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    Recorder* r = child->AddComponent<Recorder>("c");
    // Separates the two conditions: Awake needs only an active object, while OnEnable also needs
    // the component to be enabled.
    r->SetEnabled(false);
    h.Frames(1);
    EXPECT_TRUE(Journal().empty());
    parent->SetActive(true);
    EXPECT_EQ(Calls(), (Strings{"c:Awake"})) << "a disabled component is awoken but not enabled";
    r->SetEnabled(true);
    h.Frames(1);
    EXPECT_EQ(Calls(), (Strings{"c:Awake", "c:OnEnable", "c:Start"}));
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateEvenAcrossDisables) {
    GameObject* go = GameObject::Create("A");
    Recorder* r = go->AddComponent<Recorder>("a");
    // Disabled before any frame has run, so Start is still owed. The two frames that follow give
    // neither Start nor Update.
    r->SetEnabled(false);
    h.Frames(2);
    EXPECT_EQ(r->Updates, 0);
    r->SetEnabled(true);
    h.Frames(1);
    // Off and on again between two frames adds an OnDisable and OnEnable pair but no second Start.
    // One update before and one after make 2.
    go->SetActive(false);
    go->SetActive(true);
    h.Frames(1);
    EXPECT_EQ(Calls(), (Strings{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start",
                                "a:OnDisable", "a:OnEnable"}));
    EXPECT_EQ(r->Updates, 2);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateJoinsNextFrame) {
    GameObject* go = GameObject::Create("A");
    Recorder* a = go->AddComponent<Recorder>("a");
    Recorder* added = nullptr;
    a->ActOn = "Update";
    a->Action = [&](Recorder& self) {
        added = self.gameObject().AddComponent<Recorder>("b");
        // Without this, each later Update would add another component. Recorder runs a copy of the
        // action, so clearing it from inside is fine.
        self.Action = nullptr;
    };
    h.Frames(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Updates, 0);
    Journal().clear();
    h.Frames(1);
    // b was added in the middle of the last frame and gets its Start now, ahead of the Update
    // calls of this frame, including that of the older a.
    EXPECT_EQ(Calls(true), (Strings{"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateKeepsTheFrameWhole) {
    GameObject* go = GameObject::Create("A");
    Recorder* a = go->AddComponent<Recorder>("a");
    GameObject* other = GameObject::Create("B");
    Recorder* b = other->AddComponent<Recorder>("b");
    h.Frames(1);
    Journal().clear();
    // Follows b past its destruction, where the raw pointer could no longer be used.
    Ref<Recorder> refB = b;
    a->ActOn = "Update";
    a->Action = [&](Recorder& self) {
        Destroy(other);
        self.Action = nullptr;
    };
    h.Frames(1);
    EXPECT_EQ(Calls(true),
              (Strings{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate", "b:OnDisable", "b:OnDestroy"}))
        << "a deferred destroy lets the frame finish";
    EXPECT_FALSE(refB);

    // Immediate destroys asked inside a callback land as soon as that callback returns.
    GameObject* third = GameObject::Create("C");
    third->AddComponent<Recorder>("c");
    h.Frames(1);
    Journal().clear();
    a->Action = [&](Recorder& self) {
        DestroyImmediate(third);
        self.Action = nullptr;
    };
    h.Frames(1);
    // The object is gone between the Update of a and its own turn, so c has no Update or
    // LateUpdate in this frame.
    EXPECT_EQ(Calls(true), (Strings{"a:Update", "c:OnDisable", "c:OnDestroy", "a:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("A");
    Recorder* r = go->AddComponent<Recorder>("a");
    Ref<Recorder> ref = r;
    // Given a component, Destroy removes only that component. The object stays and remains active.
    Destroy(r);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    EXPECT_TRUE(r->IsPendingDestroy());
    h.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->ActiveInHierarchy());
    // Reaching through an empty reference throws instead of using a dead pointer.
    EXPECT_THROW(ref->Tag, std::logic_error);
}

TEST_F(Lifecycle, NeverAwokenComponentGetsNoOnDestroy) {
    GameObject* go = GameObject::Create("A");
    // Switched off before the component is added, so Awake does not run, and a component that was
    // not awoken gets no OnDisable or OnDestroy either.
    go->SetActive(false);
    go->AddComponent<Recorder>("a");
    DestroyImmediate(go);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Lifecycle, ExceptionsInCallbacksAreLoggedAndTheLoopGoesOn) {
    LogCapture log;
    GameObject* go = GameObject::Create("Thrower");
    Recorder* a = go->AddComponent<Recorder>("a");
    Recorder* b = go->AddComponent<Recorder>("b");
    a->ActOn = "Update";
    a->Action = [](Recorder&) { throw std::runtime_error("boom"); };
    h.Frames(2);
    // Two entries for two frames: a component that throws is not switched off and is called again
    // in the next frame. b sits on the same object and still gets both updates.
    EXPECT_EQ(log.Count("Exception in Update of Recorder on 'Thrower': boom"), 2u);
    EXPECT_EQ(b->Updates, 2);
}

TEST_F(Lifecycle, ApplicationNotificationsReachActiveComponentsInOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    // Placed between A and C, so the expected lists show that an inactive object is skipped
    // without ending the round.
    GameObject* off = GameObject::Create("B");
    off->AddComponent<Recorder>("b");
    off->SetActive(false);
    GameObject* later = GameObject::Create("C");
    later->AddComponent<Recorder>("c");
    Journal().clear();
    h.engine.NotifyPause(true);
    h.engine.NotifyFocus(false);
    h.engine.NotifyQuit();
    EXPECT_EQ(Calls(), (Strings{"a:Pause(true)", "c:Pause(true)", "a:Focus(false)", "c:Focus(false)",
                                "a:Quit", "c:Quit"}));
    EXPECT_TRUE(h.engine.IsQuitting());
}

// Uses TEST without the fixture, because the engine has to end inside the test for its last calls
// to be compared.
TEST(EngineTeardown, DisablesAndDestroysEverythingStillAlive) {
    Journal().clear();
    {
        EngineHarness h;
        GameObject* kept = GameObject::Create("Kept");
        kept->AddComponent<Recorder>("k");
        DontDestroyOnLoad(kept);
        GameObject::Create("A")->AddComponent<Recorder>("a");
        EXPECT_THROW(EngineHarness second, std::logic_error) << "one engine at a time";
    }
    // Ordinary scene objects are torn down before the ones kept by DontDestroyOnLoad. That puts a
    // ahead of k, although k was created first.
    EXPECT_EQ(Calls(), (Strings{"k:Awake", "k:OnEnable", "a:Awake", "a:OnEnable", "a:OnDisable",
                                "a:OnDestroy", "k:OnDisable", "k:OnDestroy"}));
    EXPECT_EQ(Engine::Current(), nullptr);
}

}  // namespace
