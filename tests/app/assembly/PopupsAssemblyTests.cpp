/*
 * Checks what follows the end of a level: which popup opens, what its buttons do, and how level,
 * streak, keys and coins change. Build starts a run for a mode and level; tests then adjust the
 * record, end the level directly through the board, and use Run to tap the popup's buttons. The
 * level-end flow links the board to the popups, so one test first confirms that wiring. Record
 * changes belong after Build, because each new rig resets the record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assembly/MainSceneRig.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/engine/Time.h"
#include "play/DigitElement.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "progress/stars/StarController.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "rewards/LevelEndFlow.h"

using namespace Game::Behaviours;

namespace {

// The popups of the real main scene over its board, the board driven
// through its API, the popups tapped by the names scripts use.
class PopupsAssemblyTest : public testing::Test {
protected:
    // A new run each time: scene, record, store and UI.
    void Build(GameMode mode = GameMode::Classic, int level = 1) {
        // Dropped before the next is made, since its destructor resets the record and time scale
        // that the new run also uses.
        _rig.reset();
        _rig = std::make_unique<AssemblyTest::MainSceneRig>();
        // Has to sit between the constructor, which resets the record, and Load, which reads it to
        // choose the level.
        Data().SetMode(mode);
        Data().SetLevel(mode, level);
        _rig->Load();
        ASSERT_TRUE(Board()->Data());
    }
    // Runs script lines; the error of the run, empty when it went through.
    std::string Run(const std::string& text) {
        Platform::ScriptRunner runner(Platform::ParseScript(text, "popups"), _rig->ui, _rig->harness.engine);
        runner.SetQuitWhenDone(false);
        // At 60 frames a second, 2000 frames are about 33 seconds, well above the longest wait
        // used here, 3 seconds.
        for (int frame = 0; frame < 2000 && !runner.Finished(); ++frame) _rig->Frames(1);
        return runner.Finished() ? runner.Error() : "the script did not finish";
    }
    // Goes by whether Find returns the object, so a popup counts as closed once it can no longer
    // be found.
    bool Open(const char* id) const { return Platform::GameObject::Find(id) != nullptr; }
    LevelEntity* Board() const { return _rig->Main().Level.Board.Get(); }
    Game::Controllers::LevelController* Controller() const { return _rig->Main().Level.Controller.Get(); }
    // Looked up on every call, because Build replaces the scene and its tiles.
    DigitElement* FirstTile() const { return Board()->DigitEntities()[0].Get(); }
    void SelectFirstTile() { _rig->Main().Level.Input->OnDigitSelected(FirstTile()); }
    // Ends the level on the board with the first tile's number as the result
    // (the target when `perfect`).
    void Win(bool perfect) {
        // The selected tile supplies the result, so it is selected before Complete. When `perfect`
        // is false the target stays as loaded and the tile's number is judged against it.
        SelectFirstTile();
        if (perfect) Board()->Data()->TargetNumber = FirstTile()->Number();
        Board()->Complete(true);
    }
    Essentials::Controllers::AppData& Data() { return Essentials::Controllers::AppData::Instance(); }

    void TearDown() override { _rig.reset(); }

    std::unique_ptr<AssemblyTest::MainSceneRig> _rig;
};

TEST_F(PopupsAssemblyTest, TheBoardIsWiredToEveryPopup) {
    Build();
    const App::MainSceneReceipts& popups = _rig->Main();
    // The pointers are compared by identity: the flow must hold the very popups the scene reports,
    // not others of the same type.
    const LevelEndFlow* flow = popups.EndOfLevel.Get();
    ASSERT_EQ(flow->_level.Get(), Board());
    EXPECT_EQ(flow->_failPopup.Get(), popups.Fail.Popup.Get());
    EXPECT_EQ(flow->_levelCompletePopup.Get(), popups.LevelComplete.Popup.Get());
    EXPECT_EQ(flow->_chapterEndController.Get(), popups.ChapterEnd.Controller.Get());
    EXPECT_EQ(flow->_streakGiftPopup.Get(), popups.StreakGift.Popup.Get());
    EXPECT_EQ(flow->_streakOverPopup.Get(), popups.StreakOver.Popup.Get());
    for (const char* id : {"LevelCompletePopup", "ChapterEndPopup", "FailPopup", "StreakGiftPopup",
                           "StreakOverPopup", "StreakBreakPopup"})
        EXPECT_FALSE(Open(id)) << id;
}

TEST_F(PopupsAssemblyTest, AWonLevelMovesOnAndTheThirdPerfectOneBringsTheGift) {
    Build();
    // One short of the third win, so the single win below takes the streak to 3 and brings the
    // gift.
    Data().SetCurrentStreak(GameMode::Classic, 2);
    const int coins = Data().Coin();
    Win(true);
    EXPECT_TRUE(Open("LevelCompletePopup"));
    // Game time stands still while the popup is open, yet the script's waits and taps below still
    // go through.
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(Run("wait 0.5\ntap NextPuzzleButton\nwait 0.5\n"), "");
    EXPECT_EQ(Controller()->LevelNo(), 2);
    EXPECT_EQ(Data().GetCurrentStreak(GameMode::Classic), 3);
    ASSERT_TRUE(Open("StreakGiftPopup"));
    EXPECT_EQ(Run("tap StreakGiftContinueButton\nwait 3\n"), "");
    EXPECT_FALSE(Open("StreakGiftPopup"));
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    // The coins were counted before the win, so 5 is the total gain from the win and the gift
    // together.
    EXPECT_EQ(Data().Coin(), coins + 5);
}

TEST_F(PopupsAssemblyTest, ANearMissCanBeTriedAgain) {
    Build();
    Win(false);
    EXPECT_EQ(Run("wait 0.5\ntap LevelCompleteTryAgainButton\nwait 0.1\n"), "");
    EXPECT_FALSE(Open("LevelCompletePopup"));
    EXPECT_EQ(Controller()->LevelNo(), 1);
    // Trying again records no stars for the level and, as checked above, does not move on.
    EXPECT_EQ(StarController::Instance()->GetChapterStarCounts(1, GameMode::Classic).Counts.size(), 0u);
}

TEST_F(PopupsAssemblyTest, TheLastLevelOfAChapterEndsItWithTheChapterPopup) {
    // Level 6 is the last of the chapter, so the chapter popup takes the place of the level one.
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
    // Starting from 3 keys: giving up moves on to level 2 and keeps them, a retry in Moves or
    // Countdown costs one, and a retry in Classic is free.
    for (const Case& c : {Case{GameMode::Moves, "NoThanksButton", 2, 3},
                          {GameMode::Moves, "KeyTryAgainButton", 1, 2},
                          {GameMode::Countdown, "KeyTryAgainButton", 1, 2},
                          {GameMode::Classic, "TryAgainButton", 1, 3}}) {
        Build(c.mode);
        // Repeated for each case, because Build has just reset the record.
        Data().SetKeyBooster(3);
        const int coins = Data().Coin();
        Board()->Complete(false);
        ASSERT_TRUE(Open("FailPopup")) << c.button;
        // Failing itself pays one coin, before any button is tapped.
        EXPECT_EQ(Data().Coin(), coins + 1);
        EXPECT_EQ(Run(std::string("wait 0.5\ntap ") + c.button + "\nwait 0.1\n"), "") << c.button;
        EXPECT_FALSE(Open("FailPopup"));
        EXPECT_EQ(Controller()->LevelNo(), c.levelAfter) << c.button;
        EXPECT_EQ(Data().KeyBooster(), c.keysAfter) << c.button;
    }
}

TEST_F(PopupsAssemblyTest, ALostStreakIsAnnouncedThenTheResultFollows) {
    Build(GameMode::Moves);
    // A streak above zero makes the streak popup come first; the fail popup opens only after
    // Continue. In the test above, without a streak set, it opens at once.
    Data().SetCurrentStreak(GameMode::Moves, 4);
    Board()->Complete(false);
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
    // The cases share one run, so the row that completes the level comes last. Closing keeps the
    // streak of 4, leaving drops it to 0, and continuing drops it to 0 and shows the result.
    for (const Case& c : {Case{true, "StreakBreakCloseButton", 4, false},
                          {true, "StreakBreakExitButton", 0, false},
                          {false, "StreakBreakContinueButton", 0, true}}) {
        Data().SetCurrentStreak(GameMode::Moves, 4);
        // Gives the board a result to settle with if the button completes the level.
        SelectFirstTile();
        _rig->Main().StreakBreak.Popup->Show(c.exit);
        EXPECT_EQ(Run(std::string("wait 0.5\ntap ") + c.button + "\nwait 0.1\n"), "") << c.button;
        EXPECT_FALSE(Open("StreakBreakPopup")) << c.button;
        EXPECT_EQ(Data().GetCurrentStreak(GameMode::Moves), c.streakAfter) << c.button;
        EXPECT_EQ(Open("LevelCompletePopup"), c.completes) << c.button;
    }
}

}  // namespace

namespace {

TEST_F(PopupsAssemblyTest, EnterContinuesAResultAndSpendsNothingOnAFailure) {
    Build();
    Win(true);
    // Half a second passes before the key, as the scripts also wait before tapping a popup.
    _rig->Advance(0.5);
    _rig->Press(Platform::Key::Enter);
    _rig->Advance(0.2);
    EXPECT_FALSE(Open("LevelCompletePopup"));
    EXPECT_EQ(Controller()->LevelNo(), 2);

    Build(GameMode::Moves);
    Data().SetKeyBooster(3);
    Board()->Complete(false);
    ASSERT_TRUE(Open("FailPopup"));
    // Read after the failure has paid its coin, so any later change would come from Enter.
    const int coins = Data().Coin();
    _rig->Advance(0.5);
    _rig->Press(Platform::Key::Enter);
    _rig->Advance(0.2);
    // Enter neither gives up nor retries here: the popup stays, and keys, coins and level are
    // unchanged.
    EXPECT_TRUE(Open("FailPopup"));
    EXPECT_EQ(Data().KeyBooster(), 3);
    EXPECT_EQ(Data().Coin(), coins);
    EXPECT_EQ(Controller()->LevelNo(), 1);
}

}  // namespace
