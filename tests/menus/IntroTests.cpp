/*
 * Checks what a player meets on launch: the one-time intro and whether the main menu opens. The
 * intro tests build a small UI tree, let the controller run for a frame and then step time through
 * the closing slide. The opening test fills a preference store, starts an engine on it and
 * activates the setter. Both depend on the stored preferences being in place before the component
 * first runs.
 */
#include <gtest/gtest.h>

#include "menus/MainMenuController.h"
#include "menus/OpeningScreenSetterBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTree.h"
#include "rewards/support/LevelScene.h"

namespace {

// The intro as the game builds it: an intro stretched over a 1080-wide
// screen, its panel stretched over it, a Play button on the panel.
class IntroTest : public testing::Test {
protected:
    // Called by the tests instead of from SetUp, so a test can store hasplayed first. The
    // controller's fields are wired before the frame is run, so it starts with its button, panel
    // and group in place.
    void Build() {
        Platform::GameObject* screen = Platform::GameObject::Create("Screen");
        Platform::UiLayout::Place(screen->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 1920.0f},
                                  {0.0f, 0.0f});
        _intro = Platform::GameObject::Create("Intro", screen);
        Platform::UiLayout::Stretch(_intro->transform());
        _group = _intro->AddComponent<Platform::CanvasGroup>();
        _panel = Platform::GameObject::Create("MenuPanel", _intro);
        Platform::UiLayout::Stretch(_panel->transform());
        _play = TestSupport::MakeButton("PlayButton", _panel);
        _controller = _intro->AddComponent<MainMenuController>();
        _controller->PlayButton = _play;
        _controller->PlayMenuCanvas = _intro;
        _controller->MenuPanel = _panel;
        _controller->_inputGroup = _group;
        _env.Frames(1);
    }
    // Zero while the panel fills the intro, and -1080 once it has moved a full width to the left.
    float PanelLeft() const { return _panel->transform().OffsetMin().x; }

    TestSupport::EngineWithRecord _env;
    Platform::GameObject* _intro = nullptr;
    Platform::GameObject* _panel = nullptr;
    Platform::CanvasGroup* _group = nullptr;
    Platform::Button* _play = nullptr;
    MainMenuController* _controller = nullptr;
};

TEST_F(IntroTest, AFirstRunShowsItAndMarksItSeenAtOnce) {
    Build();
    EXPECT_TRUE(_intro->ActiveSelf());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("hasplayed", 0), 1) << "before Play: no later run shows it";
}

TEST_F(IntroTest, ALaterRunHidesIt) {
    Platform::PlayerPrefs::SetInt("hasplayed", 1);
    Build();
    EXPECT_FALSE(_intro->ActiveSelf());
}

TEST_F(IntroTest, PlaySlidesThePanelOffByTheIntrosWidthThenClosesIt) {
    Build();
    _play->Press();
    EXPECT_FALSE(_group->BlocksRaycasts()) << "the game beneath answers from the tap on";
    // Real time: the slide plays while the game is frozen too.
    Platform::Time::SetTimeScale(0.0f);
    // Lands in the middle of the slide. The wide bounds of -980 to -100 prove that it is under way
    // without fixing the exact easing.
    _env.Advance(0.15);
    const Platform::Vector2 min = _panel->transform().OffsetMin();
    const Platform::Vector2 max = _panel->transform().OffsetMax();
    EXPECT_LT(min.x, -100.0f);
    EXPECT_GT(min.x, -980.0f);
    EXPECT_EQ(min, max) << "both corners move together: a slide, not a squeeze";
    EXPECT_EQ(min.y, 0.0f);
    // The intro must still be open 0.25 seconds after the first tap and closed by 0.45, with the
    // second tap neither restarting the slide nor cutting it short.
    _play->Press();
    _env.Advance(0.1);
    EXPECT_TRUE(_intro->ActiveSelf()) << "a second tap starts nothing new";
    _env.Advance(0.2);
    EXPECT_FLOAT_EQ(PanelLeft(), -1080.0f);
    EXPECT_FALSE(_intro->ActiveSelf()) << "off the panel stack once gone";
}

// (runs before this one: SessionCount, stored StartInGame) -> opens on the menu
TEST(OpeningScreenTest, AReturningPlayerOpensOnTheMenuOnlyWhenStartInGameIsOff) {
    struct Case {
        int sessionsBefore;
        int startInGame;  // -1: not stored, the default (true) applies
        bool menu;
    };
    // A first run keeps the menu hidden even with StartInGame off; in the later runs listed, the
    // setting decides.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {1, -1, false}, {4, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sessionsBefore << " runs before, StartInGame " << c.startInGame);
        auto store = std::make_shared<Platform::MemoryPreferenceStore>();
        store->SetInt("SessionCount", c.sessionsBefore);
        if (c.startInGame >= 0) store->SetInt("StartInGame", c.startInGame);
        TestSupport::EngineWithRecord env(store);
        Platform::GameObject* menu = Platform::GameObject::Create("MainMenu");
        menu->SetActive(false);
        Platform::GameObject* host = Platform::GameObject::Create("OpeningScreen");
        // Kept inactive until _menu is set, so the component does not act before it has its
        // target.
        host->SetActive(false);
        host->AddComponent<Game::Behaviours::OpeningScreenSetterBehaviour>()->_menu = menu;
        host->SetActive(true);
        // Read with no frame in between: activation alone must settle it.
        EXPECT_EQ(menu->ActiveSelf(), c.menu);
    }
}

}  // namespace
