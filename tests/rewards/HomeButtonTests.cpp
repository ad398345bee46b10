/*
 * Presses the home button over a real level and checks which of two things follows: the menu opens
 * and the level screen closes, or the streak warning opens and the screen stays. The tests set a
 * streak in the record, load a level in some mode, then make a move or let time pass between
 * presses. PressWarns puts the three objects back before it presses, so one test can press several
 * times.
 */
#include "rewards/HomeButtonBehaviour.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "play/CountdownBehaviour.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "rewards/support/LevelScene.h"

using namespace Game::Behaviours;

namespace {

// Home opens a menu and closes the level screen, unless leaving would break
// a started challenge level's streak.
class HomeButtonTest : public testing::Test {
protected:
    void SetUp() override {
        _scene.Build();
        _scene.Frames(1);
        _menu = Platform::GameObject::Create("Menu");
        _menu->SetActive(false);
        _screen = Platform::GameObject::Create("LevelScreen");
        _warning = Platform::GameObject::Create("StreakBreakPopup");
        _warning->SetActive(false);
        _streakBreak = _warning->AddComponent<StreakBreakPopup>();
        _button = TestSupport::MakeButton("HomeButton", _screen);
        // Inactive while the component is added and wired, so it first becomes active with its
        // button, board and popups set.
        _button->gameObject().SetActive(false);
        _home = _button->gameObject().AddComponent<HomeButtonBehaviour>();
        _home->_button = _button;
        _home->_hint = _menu;
        _home->_objectToClose = _screen;
        _home->_level = _scene.board;
        _home->_streakBreakPopup = _streakBreak;
        _button->gameObject().SetActive(true);
    }
    // Presses home; true when it warned instead of leaving.
    bool PressWarns() {
        _menu->SetActive(false);
        // The button is a child of the screen, so this also brings it back after an earlier press
        // closed the screen.
        _screen->SetActive(true);
        _warning->SetActive(false);
        _button->Press();
        // Exactly one of warning and menu may show, and the screen stays open just when the
        // warning does. A press that did nothing fails here, whatever the test expected.
        EXPECT_NE(_warning->ActiveSelf(), _menu->ActiveSelf());
        EXPECT_EQ(_screen->ActiveSelf(), _warning->ActiveSelf());
        return _warning->ActiveSelf();
    }
    void FirstMove() {
        // Adds the first two tiles together. A failed assertion leaves only this helper, and the
        // calling test runs on.
        ASSERT_TRUE(_scene.Move(_scene.tiles[0]->Number(), OperationMode::Add, _scene.tiles[1]->Number()));
    }

    TestSupport::LevelScene _scene;
    Platform::GameObject* _menu = nullptr;
    Platform::GameObject* _screen = nullptr;
    Platform::GameObject* _warning = nullptr;
    StreakBreakPopup* _streakBreak = nullptr;
    Platform::Button* _button = nullptr;
    HomeButtonBehaviour* _home = nullptr;
};

TEST_F(HomeButtonTest, ClassicLeavesEvenAfterMoves) {
    // No level is loaded here, so the move is made on the one Build set up.
    FirstMove();
    EXPECT_FALSE(PressWarns());
}

TEST_F(HomeButtonTest, MovesWarnsOnceTheFirstMoveIsMade) {
    _scene.Data().SetCurrentStreak(GameMode::Moves, 4);
    _scene.controller->LoadLevel(1, 1, GameMode::Moves);
    EXPECT_FALSE(PressWarns());
    // Leaving before the first move must not cost the streak.
    EXPECT_EQ(_scene.Data().GetCurrentStreak(GameMode::Moves), 4);
    FirstMove();
    EXPECT_TRUE(PressWarns());
}

TEST_F(HomeButtonTest, CountdownWarnsAfterAMoveOnceTheGraceTimeHasPassed) {
    _scene.Data().SetCurrentStreak(GameMode::Countdown, 2);
    _scene.controller->LoadLevel(1, 1, GameMode::Countdown);
    Platform::GameObject* clock = Platform::GameObject::Create("Countdown");
    clock->SetActive(false);
    auto* countdown = clock->AddComponent<CountdownBehaviour>();
    // The clock needs its board before it becomes active.
    countdown->_level = _scene.board;
    clock->SetActive(true);
    _home->_countdownBehaviour = countdown;
    _scene.Advance(1.0 + 10.0);  // the start delay, then 10 s of play
    EXPECT_FALSE(PressWarns());  // no move yet
    FirstMove();
    EXPECT_FALSE(PressWarns());  // 10 s: below the 15 s grace
    // No further move is made: 10 + 10 seconds passing the 15-second grace is what turns the
    // answer.
    _scene.Advance(10.0);
    EXPECT_TRUE(PressWarns());  // 20 s
}

TEST_F(HomeButtonTest, WithNoStreakToLoseNoModeWarns) {
    for (GameMode mode : {GameMode::Moves, GameMode::Countdown}) {
        _scene.Data().SetCurrentStreak(mode, 0);
        _scene.controller->LoadLevel(1, 1, mode);
        if (mode == GameMode::Countdown) {
            Platform::GameObject* clock = Platform::GameObject::Create("Countdown");
            clock->SetActive(false);
            auto* countdown = clock->AddComponent<CountdownBehaviour>();
            countdown->_level = _scene.board;
            clock->SetActive(true);
            _home->_countdownBehaviour = countdown;
        }
        // 20 seconds of play is past the grace time, so only the missing streak can hold the
        // warning back.
        _scene.Advance(1.0 + 20.0);
        FirstMove();
        EXPECT_FALSE(PressWarns()) << ToString(mode);
        // Raised without loading the level again, so the button has to take the streak as it
        // stands at the press.
        _scene.Data().SetCurrentStreak(mode, 1);
        EXPECT_TRUE(PressWarns()) << ToString(mode) << ": a streak of one is worth a word";
    }
}

}  // namespace
