/*
 * Checks the popups that follow the end of a level, put together as the app builds them. The
 * fixture assembles a level scene, a UI system on the same engine and the popups over the board. A
 * test ends the level through the board's API, which makes the level end flow open a popup, then
 * taps its buttons by name with a short script. The results are read from the player record, the
 * controller's level number and the popups that are open.
 */
#include "app/assembly/Popups.h"
#include "rewards/LevelEndFlow.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "rewards/support/LevelScene.h"

using namespace Game::Behaviours;

namespace {

// The assembled popups over a board driven through its API, tapped by the
// names scripts use, through the real hit test.
class PopupsAssemblyTest : public testing::Test {
protected:
    // A new run each time: scene, record, store and UI.
    void Build(GameMode mode = GameMode::Classic, int level = 1) {
        // The UI system works on the scene's engine, so it must go before the scene does. The
        // members are declared in the order that gives the same result on destruction.
        _ui.reset();
        _scene.reset();
        _scene = std::make_unique<TestSupport::LevelScene>();
        _ui = std::make_unique<Platform::UiSystem>(_scene->harness.engine);
        _scene->Build();
        // Mode and level go into the record before the frame below, after which the board must
        // have its level data.
        _scene->Data().SetMode(mode);
        _scene->Data().SetLevel(mode, level);
        Platform::GameObject* counter = Platform::GameObject::Create("CoinCounter");
        Platform::GameObject* layer = Platform::GameObject::Create("PopupLayer");
        layer->AddComponent<Platform::UiRoot>()->SetSortOrder(10);
        Platform::UiLayout::Stretch(layer->transform());
        App::Popups::Context context;
        context.Level = _scene->board;
        context.Input = _scene->input;
        context.Offsets = _scene->controller->_offsets;
        context.CoinTarget = counter;
        _popups = App::Popups::Build(*layer, context);
        _scene->Frames(1);
        ASSERT_TRUE(_scene->board->Data());
    }
    // Runs script lines; the error of the run, empty when it went through.
    std::string Run(const std::string& text) {
        Platform::ScriptRunner runner(Platform::ParseScript(text, "popups"), *_ui, _scene->harness.engine);
        // The runner would otherwise quit the engine when the script ends, and the tests go on
        // using it.
        runner.SetQuitWhenDone(false);
        // The cap on frames turns a script that never finishes into an error text instead of a
        // hanging test.
        for (int frame = 0; frame < 2000 && !runner.Finished(); ++frame) _scene->Frames(1);
        return runner.Finished() ? runner.Error() : "the script did not finish";
    }
    bool Open(const char* id) const {
        // Find returns no closed popup, even though it has been built, so being found means being
        // open.
        const Platform::GameObject* popup = Platform::GameObject::Find(id);
        return popup != nullptr;
    }
    // Ends the level on the board with the first tile's number as the result
    // (the target when `perfect`).
    void Win(bool perfect) {
        _scene->Select(_scene->tiles[0]);
        // Moving the target to the chosen number makes the result perfect without having to solve
        // the puzzle.
        if (perfect) _scene->board->Data()->TargetNumber = _scene->tiles[0]->Number();
        _scene->board->Complete(true);
    }
    Essentials::Controllers::AppData& Data() { return _scene->Data(); }

    void TearDown() override {
        _ui.reset();
        _scene.reset();
    }

    std::unique_ptr<TestSupport::LevelScene> _scene;
    std::unique_ptr<Platform::UiSystem> _ui;
    App::Popups _popups;
};

// Compares the flow's references with the popups that Build returned, then checks that all six
// start closed, so later tests can take an open popup as the effect of their own action.
TEST_F(PopupsAssemblyTest, TheBoardIsWiredToEveryPopup) {
    Build();
    ASSERT_EQ(_popups.Flow->_level.Get(), _scene->board);
    EXPECT_EQ(_popups.Flow->_failPopup.Get(), _popups.Fail);
    EXPECT_EQ(_popups.Flow->_levelCompletePopup.Get(), _popups.LevelComplete);
    EXPECT_EQ(_popups.Flow->_chapterEndController.Get(), _popups.ChapterEnd);
    EXPECT_EQ(_popups.Flow->_streakGiftPopup.Get(), _popups.StreakGift);
    EXPECT_EQ(_popups.Flow->_streakOverPopup.Get(), _popups.StreakOver);
    for (const char* id : {"LevelCompletePopup", "ChapterEndPopup", "FailPopup", "StreakGiftPopup",
                           "StreakOverPopup", "StreakBreakPopup"})
        EXPECT_FALSE(Open(id)) << id;
}

TEST_F(PopupsAssemblyTest, AWonLevelMovesOnAndTheThirdPerfectOneBringsTheGift) {
    Build();
    // Two perfect levels are behind the player, so this win makes the third and brings the gift.
    Data().SetCurrentStreak(GameMode::Classic, 2);
    const int coins = Data().Coin();
    Win(true);
    EXPECT_TRUE(Open("LevelCompletePopup"));
    // An open result popup freezes the game. The script's waits still pass, so they don't depend
    // on game time.
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(Run("wait 0.5\ntap NextPuzzleButton\nwait 0.5\n"), "");
    // The next level is already loaded under the gift popup, and the streak counts this win.
    EXPECT_EQ(_scene->controller->LevelNo(), 2);
    EXPECT_EQ(Data().GetCurrentStreak(GameMode::Classic), 3);
    ASSERT_TRUE(Open("StreakGiftPopup"));
    // The long wait leaves time for the gift to be handed over before time scale and coins are
    // read. The win and the gift together bring 5 coins.
    EXPECT_EQ(Run("tap StreakGiftContinueButton\nwait 3\n"), "");
    EXPECT_FALSE(Open("StreakGiftPopup"));
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(Data().Coin(), coins + 5);
}

TEST_F(PopupsAssemblyTest, ANearMissCanBeTriedAgain) {
    Build();
    Win(false);
    EXPECT_EQ(Run("wait 0.5\ntap LevelCompleteTryAgainButton\nwait 0.1\n"), "");
    EXPECT_FALSE(Open("LevelCompletePopup"));
    EXPECT_EQ(_scene->controller->LevelNo(), 1);
    // Trying again drops the result: the level number stays at 1 and no stars are recorded for the
    // chapter.
    EXPECT_EQ(_scene->stars->GetChapterStarCounts(1, GameMode::Classic).Counts.size(), 0u);
}

TEST_F(PopupsAssemblyTest, TheLastLevelOfAChapterEndsItWithTheChapterPopup) {
    // Level 6 closes the chapter, so the chapter popup takes the place of the usual result popup.
    Build(GameMode::Classic, 6);
    Win(true);
    EXPECT_TRUE(Open("ChapterEndPopup"));
    EXPECT_FALSE(Open("LevelCompletePopup"));
    EXPECT_EQ(Run("wait 0.5\ntap NextChapterButton\nwait 0.1\n"), "");
    EXPECT_FALSE(Open("ChapterEndPopup"));
    EXPECT_EQ(Data().GetChapter(GameMode::Classic), 2);
}

TEST_F(PopupsAssemblyTest, AFailedLevelCanBeGivenUpOrRetried) {
    struct Case {
        GameMode mode;
        const char* button;
        int levelAfter;
        int keysAfter;
    };
    // Giving up moves on to level 2 and costs no key. Retrying stays on level 1 and takes a key in
    // Moves and Countdown, 3 to 2, but is free in Classic. The first entry names its type so that
    // the list's type can be deduced.
    for (const Case& c : {Case{GameMode::Moves, "NoThanksButton", 2, 3},
                          {GameMode::Moves, "KeyTryAgainButton", 1, 2},
                          {GameMode::Countdown, "KeyTryAgainButton", 1, 2},
                          {GameMode::Classic, "TryAgainButton", 1, 3}}) {
        Build(c.mode);
        // No streak is set here, so the fail popup opens directly, without the streak popup that
        // the next test meets first.
        Data().SetKeyBooster(3);
        const int coins = Data().Coin();
        _scene->board->Complete(false);
        ASSERT_TRUE(Open("FailPopup")) << c.button;
        // Even a failed level pays one coin, before any button is pressed.
        EXPECT_EQ(Data().Coin(), coins + 1);
        EXPECT_EQ(Run(std::string("wait 0.5\ntap ") + c.button + "\nwait 0.1\n"), "") << c.button;
        EXPECT_FALSE(Open("FailPopup"));
        EXPECT_EQ(_scene->controller->LevelNo(), c.levelAfter) << c.button;
        EXPECT_EQ(Data().KeyBooster(), c.keysAfter) << c.button;
    }
}

TEST_F(PopupsAssemblyTest, ALostStreakIsAnnouncedThenTheResultFollows) {
    Build(GameMode::Moves);
    Data().SetCurrentStreak(GameMode::Moves, 4);
    _scene->board->Complete(false);
    // The flow shows one popup at a time: the fail popup waits until the lost streak has been
    // acknowledged.
    EXPECT_TRUE(Open("StreakOverPopup"));
    EXPECT_EQ(Run("wait 0.5\ntap StreakOverContinueButton\nwait 0.1\n"), "");
    EXPECT_FALSE(Open("StreakOverPopup"));
    EXPECT_TRUE(Open("FailPopup"));
    EXPECT_EQ(Data().GetCurrentStreak(GameMode::Moves), 0);
}

TEST_F(PopupsAssemblyTest, TheStreakWarningLeavesSettlesOrStays) {
    Build(GameMode::Moves);
    struct Case {
        bool exit;
        const char* button;
        int streakAfter;
        bool completes;
    };
    // The flag tells whether the player wanted to leave. Closing the warning keeps the streak of
    // 4; exiting gives it up without a result; continuing gives it up and completes the level. All
    // cases share one build, so the one that leaves the result popup open has to come last.
    for (const Case& c : {Case{true, "StreakBreakCloseButton", 4, false},
                          {true, "StreakBreakExitButton", 0, false},
                          {false, "StreakBreakContinueButton", 0, true}}) {
        Data().SetCurrentStreak(GameMode::Moves, 4);
        // Gives the level a chosen number, the result that the last case completes with.
        _scene->Select(_scene->tiles[0]);
        _popups.StreakBreak->Show(c.exit);
        EXPECT_EQ(Run(std::string("wait 0.5\ntap ") + c.button + "\nwait 0.1\n"), "") << c.button;
        EXPECT_FALSE(Open("StreakBreakPopup")) << c.button;
        EXPECT_EQ(Data().GetCurrentStreak(GameMode::Moves), c.streakAfter) << c.button;
        EXPECT_EQ(Open("LevelCompletePopup"), c.completes) << c.button;
    }
}

}  // namespace
