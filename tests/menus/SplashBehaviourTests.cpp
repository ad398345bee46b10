/*
 * Checks how a splash hands over to a main scene that loads in the background. The fixture
 * registers the scenes, and the splash scene's builder wires the behaviour and logs its two
 * events; tests then advance the harness clock and compare the log. Two conditions meet here, the
 * minimum time and the end of the load: the events follow the first, while the splash gives way
 * when both hold. A probe in the main scene records what was on screen as it woke.
 */
#include "menus/SplashBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

using Game::Behaviours::SplashBehaviour;

namespace {

// Notes, when the main scene wakes, whether the splash still shows and whether
// what was to give way is gone.
class WakeProbe : public Platform::Component {
public:
    // Static because the probe is created by the main scene's builder, which leaves the test no
    // instance to ask.
    static inline bool splashShown = false;
    static inline bool givenWayGone = false;
    // These references turn empty once their object is destroyed, which is what lets the probe's
    // !givesWay show that the object is gone.
    static inline Platform::Ref<Platform::GameObject> splash;
    static inline Platform::Ref<Platform::GameObject> givesWay;

protected:
    void Awake() override {
        splashShown = splash && splash->ActiveSelf();
        givenWayGone = !givesWay;
    }
};

// A first scene with a splash of one second over a main scene of one object.
class SplashTest : public testing::Test {
protected:
    void SetUp() override {
        Platform::SceneManager::RegisterScene("Main", [](Platform::Scene& scene) {
            scene.CreateObject("MainRoot")->AddComponent<WakeProbe>();
        });
        Platform::SceneManager::RegisterScene("Held",
                                              [](Platform::Scene& scene) { scene.CreateObject("Held"); });
        // The builder runs when Start() loads the scene, not at registration, so a test can still
        // change _mainScene before that.
        Platform::SceneManager::RegisterScene("Splash", [this](Platform::Scene& scene) {
            _screen = scene.CreateObject("SplashScreen");
            // Hidden at first, so a screen that shows after Start() was switched on by the
            // behaviour.
            _screen->SetActive(false);
            _theme = scene.CreateObject("SplashTheme");
            _splash = scene.CreateObject("Splash")->AddComponent<SplashBehaviour>();
            _splash->_splashDuration = 1.0f;
            _splash->_splash = _screen;
            _splash->_mainScene = _mainScene;
            _splash->_givesWay.emplace_back(_theme);
            // Each entry joins the event with the state of the screen at that moment, as in
            // "Closing@shown", so one comparison checks both the order and the visibility.
            _splash->Closing.Subscribe([this] { _events.push_back("Closing@" + Shown()); });
            _splash->Closed.Subscribe([this] { _events.push_back("Closed@" + Shown()); });
            WakeProbe::splash = _screen;
            WakeProbe::givesWay = _theme;
        });
    }
    void TearDown() override {
        // The statics outlive the fixture and would otherwise carry references from one test into
        // the next.
        WakeProbe::splash.Reset();
        WakeProbe::givesWay.Reset();
    }
    void Start() {
        Platform::SceneManager::LoadScene("Splash");
        _h.Frames(1);
    }
    std::string Shown() const { return _screen && _screen->ActiveSelf() ? "shown" : "hidden"; }
    bool MainAwake() const { return Platform::SceneManager::GetSceneByName("Main") != nullptr; }

    Platform::EngineHarness _h;
    std::string _mainScene = "Main";
    Platform::GameObject* _screen = nullptr;
    Platform::GameObject* _theme = nullptr;
    SplashBehaviour* _splash = nullptr;
    std::vector<std::string> _events;
};

TEST_F(SplashTest, AQuickLoadWaitsForTheMinimumTimeThenTheSplashGoesAsTheMainSceneWakes) {
    Start();
    EXPECT_TRUE(_splash->IsActive());
    EXPECT_EQ(Shown(), "shown") << "shown from its creation";
    // At 0.3 of the 1.0 second the load is complete but its activation is still off, which is the
    // state a quick load waits in.
    _h.Advance(0.3);
    ASSERT_NE(_splash->Load(), nullptr);
    EXPECT_TRUE(_splash->Load()->IsLoaded()) << "built in the background";
    EXPECT_FALSE(_splash->Load()->AllowSceneActivation());
    EXPECT_EQ(_splash->Load()->Priority(), SplashBehaviour::kLoadPriority);
    // 0.3 and 0.7 add up to the full duration with nothing raised yet; the 0.2 below carries the
    // clock past it.
    _h.Advance(0.7);
    EXPECT_FALSE(MainAwake()) << "held back until the minimum time is up";
    EXPECT_TRUE(_events.empty());

    _h.Advance(0.2);
    // Both events come while the screen is still up, so their listeners run before it is hidden.
    EXPECT_EQ(_events, (std::vector<std::string>{"Closing@shown", "Closed@shown"}));
    ASSERT_TRUE(MainAwake());
    EXPECT_TRUE(WakeProbe::givenWayGone) << "the splash's own controllers went first";
    EXPECT_TRUE(WakeProbe::splashShown) << "nothing goes blank before the main scene wakes";
    EXPECT_EQ(Shown(), "hidden") << "hidden in the frame the main scene woke";
    EXPECT_FALSE(_splash->IsActive());
    // The main scene is made the active one although the splash scene remains loaded beside it.
    EXPECT_EQ(Platform::SceneManager::ActiveScene(), Platform::SceneManager::GetSceneByName("Main"));
    EXPECT_NE(Platform::SceneManager::GetSceneByName("Splash"), nullptr) << "the splash scene stays loaded";
    _h.Advance(2.0);
    EXPECT_EQ(_events.size(), 2u);
}

TEST_F(SplashTest, ALoadThatEndsAfterTheMinimumTimeOpensTheMainSceneWhenItEnds) {
    Start();
    // A load asked first and held back holds the splash's load back behind it.
    auto held = Platform::SceneManager::LoadSceneAsync("Held", Platform::LoadSceneMode::Additive);
    // With this load held, the splash's own is still unfinished at 1.5 seconds, past the minimum
    // of 1.0, so the two conditions can be seen apart.
    held->SetAllowSceneActivation(false);
    _h.Advance(1.5);
    EXPECT_EQ(_events, (std::vector<std::string>{"Closing@shown", "Closed@shown"}))
        << "raised at the end of the minimum time all the same";
    EXPECT_TRUE(_splash->IsActive()) << "up until the main scene wakes";
    EXPECT_FALSE(_splash->Load()->IsLoaded());

    // Releasing the first load lets the splash's load finish behind it. The minimum time is long
    // over, so the main scene wakes without a further wait.
    held->SetAllowSceneActivation(true);
    _h.Frames(3);
    EXPECT_TRUE(MainAwake());
    EXPECT_FALSE(_splash->IsActive());
    EXPECT_EQ(Shown(), "hidden");
}

TEST_F(SplashTest, AMainSceneThatCannotLoadKeepsTheSplashUp) {
    // Set before Start(), since the splash scene's builder copies the name into the behaviour.
    _mainScene = "Missing";
    Start();
    _h.Advance(5.0);
    // The events still come with the clock, but no main scene wakes, and its waking is what hides
    // the splash.
    EXPECT_EQ(_events.size(), 2u);
    EXPECT_TRUE(_splash->IsActive());
    EXPECT_EQ(Shown(), "shown");
}

TEST_F(SplashTest, ActionsRunAtTheirEventOrAtOnceWhenItHasPassed) {
    Start();
    std::vector<std::string> ran;
    _splash->DoBeforeClosing([&] { ran.push_back("before"); });
    _splash->DoAfterClosed([&] { ran.push_back("after"); });
    // Half a second is inside the minimum time, so both actions are kept; the 0.8 below brings the
    // clock to 1.3 and past both events.
    _h.Advance(0.5);
    EXPECT_TRUE(ran.empty());
    _h.Advance(0.8);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    _h.Advance(1.0);
    EXPECT_EQ(ran.size(), 2u) << "each once";

    ASSERT_FALSE(_splash->IsActive());
    // Both events are over, so each action runs inside the call that hands it in. The order is
    // therefore that of the calls, even though closing comes before closed.
    _splash->DoAfterClosed([&] { ran.push_back("late"); });
    _splash->DoBeforeClosing([&] { ran.push_back("later"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after", "late", "later"}));
}

}  // namespace
