/*
 * Checks three displays of chapter progress: the popup at the end of a chapter, the star bar with
 * its separators, and the element showing a single level or chapter. The fixtures build the
 * objects inactive, wire the fields by hand, activate them and run a frame, so a test starts from
 * a settled state. The chapter tests go through the scene's flow, popup queue and star records;
 * the bar needs only an engine with a record, and its tests advance time to watch the fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "progress/stars/ChapterEndController.h"
#include "progress/stars/ProgressBarController.h"
#include "progress/stars/StageElement.h"
#include "rewards/support/LevelScene.h"
#include "screens/PanelBehaviour.h"

using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;

namespace {

// Puts the scene on level 6 of Classic chapter 1 with the popup wired to the scene's flow, so that
// passing this one level ends the chapter.
class ChapterEndTest : public testing::Test {
protected:
    void SetUp() override {
        _scene.Build();
        // Set before the first frame runs, so that frame already brings up the last level.
        _scene.Data().SetLevel(6);  // the last Classic level of chapter 1
        Platform::GameObject* host = Platform::GameObject::Create("ChapterEnd");
        host->SetActive(false);
        _chapterEnd = host->AddComponent<ChapterEndController>();
        _popup = Platform::GameObject::Create("ChapterEndPopup", host);
        // Has its own inactive flag, so activating the host below does not show the popup yet.
        _popup->SetActive(false);
        // The popup queue reports the active popup by this name.
        _panel = _popup->AddComponent<PanelBehaviour>("ChapterEndPopup");
        _next = TestSupport::MakeButton("NextChapterButton", _popup);
        _state = Platform::GameObject::Create("State", _popup)->AddComponent<Platform::Text>();
        _chapterEnd->MenuParent = _popup;
        _chapterEnd->NextChapterButton = _next;
        _chapterEnd->StateText = _state;
        _chapterEnd->States = {"First", "Second"};
        _chapterEnd->_popupBehaviour = _panel;
        host->SetActive(true);
        // Without this link a win on the last level could not lead to this popup.
        _scene.flow->_chapterEndController = _chapterEnd;
        _scene.Frames(1);
        // A failed assertion in SetUp keeps GoogleTest from running the test body, so no test goes
        // on from the wrong level.
        ASSERT_TRUE(_scene.controller->IsLastLevelOfAStage());
    }

    TestSupport::LevelScene _scene;
    ChapterEndController* _chapterEnd = nullptr;
    Platform::GameObject* _popup = nullptr;
    PanelBehaviour* _panel = nullptr;
    Platform::Button* _next = nullptr;
    Platform::Text* _state = nullptr;
};

TEST_F(ChapterEndTest, NextChapterPassesTheLastLevelWithTheKeptNumber) {
    // The number given here is kept while the popup is open. Pressing the button passes the level
    // with it, and the target number earns four stars.
    _chapterEnd->Show(_scene.Target());
    EXPECT_TRUE(_popup->ActiveSelf());
    EXPECT_EQ(_state->GetText(), "First");
    _next->Press();
    EXPECT_FALSE(_popup->ActiveSelf());
    // Level 6 is the last of its chapter, so the frontier moves to level 1 of chapter 2 and not to
    // a level 7.
    EXPECT_EQ(_scene.Data().GetChapter(GameMode::Classic), 2);
    EXPECT_EQ(_scene.Data().GetLevel(GameMode::Classic), 1);
    EXPECT_EQ(_scene.controller->ChapterNo(), 2);
    EXPECT_EQ(_scene.stars->GetLevelStarCount({1, 6}, GameMode::Classic), 4);
    EXPECT_EQ(_scene.Data().GetCurrentStreak(GameMode::Classic), 1);
}

TEST_F(ChapterEndTest, ALastLevelWonOpensItThroughThePopupQueue) {
    _scene.Select(_scene.tiles[0]);
    // Read before the win, so the checks below do not depend on what the tile holds afterwards.
    const int number = _scene.tiles[0]->Number();
    _scene.board->Complete(true);
    EXPECT_TRUE(_popup->ActiveSelf());
    EXPECT_EQ(_scene.queue->ActivePopup(), "ChapterEndPopup");
    EXPECT_EQ(_chapterEnd->Number(), number);
    _next->Press();
    // Pressing the button also has to release the queue, or later popups would wait behind this
    // one.
    EXPECT_EQ(_scene.queue->QueuedCount(), 0u);
    // The expected stars are worked out from the number played, because the first tile need not
    // hold the target.
    EXPECT_EQ(_scene.stars->GetLevelStarCount({1, 6}, GameMode::Classic),
              _scene.controller->GetStarCount(number));
}

// Builds a bar with easy numbers: background and fill are both 600 wide, so half full puts the
// marker at 300 and six levels take 100 each.
class ProgressBarTest : public testing::Test {
protected:
    void SetUp() override {
        Platform::GameObject* go = Platform::GameObject::Create("ProgressBar");
        go->SetActive(false);
        _bar = go->AddComponent<ProgressBarController>();
        _count = go->AddComponent<Platform::Text>();
        _background = Platform::GameObject::Create("Background", go)->AddComponent<Platform::Image>();
        _background->transform().SetSizeDelta({600.0f, 40.0f});
        _inner = Platform::GameObject::Create("Inner", &_background->gameObject())
                     ->AddComponent<Platform::Image>();
        _inner->transform().SetSizeDelta({600.0f, 40.0f});
        _inner->SetFillMethod(Platform::FillMethod::Horizontal);
        _inner->SetFillAmount(0.0f);
        _star = Platform::GameObject::Create("Star", &_background->gameObject());
        // The height is not zero, so a test can tell a fill, which moves only x, from a reset,
        // which clears both.
        _star->transform().SetAnchoredPosition({0.0f, -12.0f});
        // Detached and owned by the fixture; the bar gets a plain pointer to copy from. The
        // template is therefore not among the children of the background when they are counted.
        _separator = Platform::GameObject::CreateDetached("Separator");
        _bar->Star = _star;
        _bar->StarCountText = _count;
        _bar->_background = _background;
        _bar->_innerImage = _inner;
        _bar->_separatorTemplate = _separator.get();
        ProgressBarTheme theme;
        // Four different corner radii let Radius() tell which icon is showing: 4 and 8 are the
        // plain light and dark ones, 12 and 16 the filled ones.
        theme.LightIcon = ThemeSprite(Platform::Sprite::RoundedRect(4.0f));
        theme.DarkIcon = ThemeSprite(Platform::Sprite::RoundedRect(8.0f));
        theme.FilledIconLight = ThemeSprite(Platform::Sprite::RoundedRect(12.0f));
        theme.FilledIconDark = ThemeSprite(Platform::Sprite::RoundedRect(16.0f));
        _bar->_themes = {theme};
        go->SetActive(true);
        // The index points into _themes, so the list has to be filled first.
        _bar->SetTheme(0, ThemeMode::Light);
        _env.Frames(1);
    }
    float Radius() const { return _background->GetSprite().radii.topLeft; }

    TestSupport::EngineWithRecord _env;
    ProgressBarController* _bar = nullptr;
    Platform::Text* _count = nullptr;
    Platform::Image* _background = nullptr;
    Platform::Image* _inner = nullptr;
    Platform::GameObject* _star = nullptr;
    std::unique_ptr<Platform::GameObject> _separator;
};

TEST_F(ProgressBarTest, FillsByTheChapterStarsOnRealTimeWithTheMarkerOnTheEdge) {
    // Six levels with four stars each.
    EXPECT_EQ(_bar->Maximum(), 24);
    // With game time stopped, the fill can only move on real time.
    Platform::Time::SetTimeScale(0.0f);
    // 12 of 24 stars is a fill of 0.5. The text and the filled icon change at once, while the fill
    // itself takes time.
    _bar->SetStarCount(12);
    EXPECT_EQ(_count->GetText(), "12");
    EXPECT_EQ(Radius(), 12.0f);  // the filled background
    _env.Frames(3);
    EXPECT_GT(_inner->FillAmount(), 0.0f);
    EXPECT_LT(_inner->FillAmount(), 0.5f);
    // The marker sits on the edge of the fill during the movement too, at the width times the
    // current amount.
    EXPECT_FLOAT_EQ(_star->transform().AnchoredPosition().x, 600.0f * _inner->FillAmount());
    _env.Advance(0.2);
    EXPECT_FLOAT_EQ(_inner->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(_star->transform().AnchoredPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(_star->transform().AnchoredPosition().y, -12.0f);
    EXPECT_FALSE(_bar->IsFilling());
}

TEST_F(ProgressBarTest, ZeroStarsResetTheBar) {
    // Fills the bar completely first, so that the reset has a fill, a marker position and an icon
    // to undo.
    _bar->SetStarCount(24);
    _env.Advance(0.3);
    Platform::LogCapture log;
    _bar->SetStarCount(0);
    EXPECT_TRUE(log.Contains("Reset"));
    EXPECT_EQ(_inner->FillAmount(), 0.0f);
    // Unlike a fill, the reset also sets the height to 0.
    EXPECT_EQ(_star->transform().AnchoredPosition(), (Platform::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(Radius(), 4.0f);
    // With no stars the plain icon stays in use, so the dark theme gives radius 8 and not 16.
    _bar->SetTheme(0, ThemeMode::Dark);
    EXPECT_EQ(Radius(), 8.0f);
}

TEST_F(ProgressBarTest, FillsOutsideZeroToOneAreIgnoredAndANewFillReplacesARunningOne) {
    for (const float t : {-0.1f, 1.5f}) {
        // Values out of range are refused, not clamped: 1.5 does not start a fill to 1.
        _bar->Fill(t);
        EXPECT_FALSE(_bar->IsFilling()) << t;
    }
    _bar->Fill(1.0f);
    // Two frames leave the first fill still running, so the next call has something to stop.
    _env.Frames(2);
    Platform::LogCapture log;
    _bar->Fill(0.25f);
    EXPECT_TRUE(log.Contains("Tween Killed"));
    _env.Advance(0.3);
    // Ending at 0.25 shows that the stopped fill no longer pulls the bar towards 1.
    EXPECT_FLOAT_EQ(_inner->FillAmount(), 0.25f);
}

TEST_F(ProgressBarTest, SeparatorsAreSpacedEvenlyAndNotStackedOnReactivation) {
    ASSERT_EQ(_bar->Separators().size(), 5u);
    // Six levels have five borders between them, at 100, 200, 300, 400 and 500 on the 600 wide
    // bar.
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(_bar->Separators()[static_cast<size_t>(i)]->transform().AnchoredPosition().x,
                        100.0f * (i + 1));
    _bar->gameObject().SetActive(false);
    _bar->gameObject().SetActive(true);
    _env.Frames(2);
    EXPECT_EQ(_bar->Separators().size(), 5u);
    // The 2 are the inner image and the star. Building the separators again on activation without
    // removing the old ones would give 12 children.
    EXPECT_EQ(_background->gameObject().ChildCount(), 2 + 5);
}

TEST(StageElementTest, ShowsALevelOrAChapter) {
    TestSupport::EngineWithRecord env;
    Platform::GameObject* go = Platform::GameObject::Create("Stage");
    auto* stage = go->AddComponent<StageElement>();
    Platform::GameObject* chapter = Platform::GameObject::Create("Chapter", go);
    stage->_chapterContainer = chapter;
    stage->_chapterText =
        Platform::GameObject::Create("ChapterText", chapter)->AddComponent<Platform::Text>();
    stage->_levelText = Platform::GameObject::Create("Level", go)->AddComponent<Platform::Text>();
    stage->_targetText = Platform::GameObject::Create("Target", go)->AddComponent<Platform::Text>();
    std::vector<Platform::Image*> stars;
    // The stars share one name, so the test reaches them through its own list and not by name.
    for (int i = 0; i < 4; ++i) {
        stars.push_back(Platform::GameObject::Create("Star", go)->AddComponent<Platform::Image>());
        stage->_stars.emplace_back(stars.back());
    }
    // The arguments are the level, its target and the stars earned.
    stage->Set(3, 42, 2);
    EXPECT_FALSE(chapter->ActiveSelf());
    EXPECT_EQ(stage->_levelText->GetText(), "3");
    EXPECT_EQ(stage->_targetText->GetText(), "42");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(stars[static_cast<size_t>(i)]->gameObject().ActiveSelf());
        // Stars not earned stay visible but dimmed: with two earned, indexes 0 and 1 are at full
        // strength, 2 and 3 at kDimAlpha.
        EXPECT_FLOAT_EQ(stars[static_cast<size_t>(i)]->Alpha(), i < 2 ? 1.0f : StageElement::kDimAlpha) << i;
    }
    // The two views exclude each other, so showing the chapter has to hide the number, the target
    // and the stars left by Set().
    stage->ShowChapter(5);
    EXPECT_TRUE(chapter->ActiveSelf());
    EXPECT_EQ(stage->_chapterText->GetText(), "5");
    EXPECT_FALSE(stage->_levelText->gameObject().ActiveSelf());
    EXPECT_FALSE(stage->_targetText->gameObject().ActiveSelf());
    for (auto* star : stars) EXPECT_FALSE(star->gameObject().ActiveSelf());
}

}  // namespace
