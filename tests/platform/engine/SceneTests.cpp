/*
 * Drives the scene manager through whole engine frames and checks when loads take effect, in what
 * order components hear of it, and what a failed load leaves behind. The fixture registers builder
 * functions under scene names; a load request runs the matching builder during a later frame.
 * Recorder components note their lifecycle calls in the shared journal, which the tests empty just
 * before the step they want to observe. Async loads add a handle that can hold activation back, so
 * building a scene and waking it can be checked apart.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

using namespace Platform;
using EngineTest::Calls;
using EngineTest::Journal;
using EngineTest::Recorder;
using Strings = std::vector<std::string>;

namespace {

// Fields set by the builder must be visible in Awake.
struct Configured : Component {
    int Field = 0;
    // The start value of -1 tells an Awake that never ran from one that saw the default 0 or the
    // builder's 5.
    int SeenInAwake = -1;
    void Awake() override { SeenInAwake = Field; }
};

class Scenes : public ::testing::Test {
protected:
    // The journal is shared between tests, so it is emptied here. The harness member is
    // constructed before this body runs, so it already exists when the scenes are registered.
    Scenes() {
        Journal().clear();
        SceneManager::RegisterScene(
            "Splash", [](Scene& s) { s.CreateObject("Logo")->AddComponent<Recorder>("splash"); });
        SceneManager::RegisterScene("Main", [](Scene& s) {
            GameObject* board = s.CreateObject("Board");
            board->AddComponent<Recorder>("main");
            GameObject::Create("Loose")->AddComponent<Configured>()->Field =
                5;  // no parent: the scene being built
        });
    }
    EngineHarness h;
};

TEST_F(Scenes, LoadIsDeferredToTheEndOfTheFrameAndReplacesTheScene) {
    SceneManager::LoadScene("Splash");
    h.Frames(1);
    ASSERT_EQ(SceneManager::ActiveScene()->Name(), "Splash");
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Recorder>("kept");
    DontDestroyOnLoad(kept);
    h.Frames(1);
    // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
    // raw pointer would dangle.
    Ref<GameObject> logo = GameObject::Find("Logo");
    std::vector<std::string> loaded;
    SceneManager::SceneLoaded().Subscribe([&](Scene& s, LoadSceneMode) { loaded.push_back(s.Name()); });
    Journal().clear();

    SceneManager::LoadScene("Main");
    EXPECT_TRUE(logo) << "nothing changes before the end of the frame";
    h.Frames(1);
    EXPECT_FALSE(logo);
    // The old scene is taken down completely before the new one wakes. "kept" is absent because
    // its object was moved out of the scene and is neither disabled nor destroyed.
    EXPECT_EQ(Calls(), (Strings{"splash:OnDisable", "splash:OnDestroy", "main:Awake", "main:OnEnable"}));
    EXPECT_EQ(loaded, (Strings{"Main"}));
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Main");
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(kept->scene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(FindObjectOfType<Configured>()->SeenInAwake, 5) << "builders set fields before Awake";
    EXPECT_EQ(GameObject::Find("Loose")->scene(), SceneManager::ActiveScene());
}

TEST_F(Scenes, AsyncLoadHoldsActivationBack) {
    SceneManager::LoadScene("Splash");
    h.Frames(2);
    Journal().clear();
    auto op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // This must come before the next frame, or the load would go on to activate by itself.
    op->SetAllowSceneActivation(false);
    int loadedEvents = 0;
    int completedEvents = 0;
    op->Loaded.Subscribe([&](AsyncOperation&) { ++loadedEvents; });
    op->Completed.Subscribe([&](AsyncOperation&) { ++completedEvents; });
    EXPECT_EQ(op->Progress(), 0.0f);

    h.Frames(3);
    // Progress stops at 0.9 while the scene is built but held, and reaches 1 only with activation.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_TRUE(op->IsLoaded());
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(completedEvents, 0);
    EXPECT_TRUE(Calls().empty()) << "built but not awoken";
    // Objects of a held scene stay hidden from Find until it is activated.
    EXPECT_EQ(GameObject::Find("Board"), nullptr);

    op->SetAllowSceneActivation(true);
    h.Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completedEvents, 1);
    EXPECT_EQ(Calls(), (Strings{"main:Awake", "main:OnEnable"}));
    EXPECT_EQ(SceneManager::SceneCount(), 2) << "additive keeps the splash";
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Splash");
    EXPECT_NE(SceneManager::GetSceneByName("Main"), nullptr);
}

TEST_F(Scenes, HeldLoadHoldsBackLaterLoads) {
    auto held = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    held->SetAllowSceneActivation(false);
    // Nothing holds this load itself: it waits because loads finish in the order they were asked
    // for, and Main stands ahead of it. Once Main is released, one frame completes both.
    SceneManager::LoadScene("Splash", LoadSceneMode::Additive);
    h.Frames(2);
    EXPECT_EQ(SceneManager::GetSceneByName("Splash"), nullptr);
    held->SetAllowSceneActivation(true);
    h.Frames(1);
    EXPECT_NE(SceneManager::GetSceneByName("Main"), nullptr);
    EXPECT_NE(SceneManager::GetSceneByName("Splash"), nullptr);
}

TEST_F(Scenes, FailuresAreLoggedAndChangeNothing) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // The two lines are one from each call. An unknown name is refused at the call itself, before
    // a frame runs.
    EXPECT_EQ(log.Count("Scene 'Nowhere' couldn't be loaded because it has not been registered"), 2u);

    SceneManager::RegisterScene("Broken", [](Scene& s) {
        s.CreateObject("Half")->AddComponent<Recorder>("half");
        // Throwing after an object was made checks that the half-built scene is thrown away: Half
        // cannot be found, and its recorder notes no call, not even a destroy.
        throw std::runtime_error("missing asset");
    });
    Scene* before = SceneManager::ActiveScene();
    SceneManager::LoadScene("Broken");
    h.Frames(1);
    EXPECT_TRUE(log.Contains("Scene 'Broken' failed to build: missing asset"));
    EXPECT_EQ(SceneManager::ActiveScene(), before);
    EXPECT_EQ(GameObject::Find("Half"), nullptr);
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
