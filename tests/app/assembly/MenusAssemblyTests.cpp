/*
 * Plays the real scenes with scripted taps and keys, and checks which screens open, which mode,
 * chapter and level get loaded and what the record holds afterwards. A test first writes the
 * player's saved values into the in-memory store, because the scene reads them while Build loads
 * it. Run then steps that rig frame by frame through a short script, and the small accessors look
 * at the result. Store and rig belong to the fixture, so successive scripts in one test continue
 * from the state the last one left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assembly/MainSceneRig.h"
#include "menus/MainMenuController.h"
#include "menus/ModeButton_ChapterRequired.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Key.h"
#include "play/DigitElement.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/OperatorElement.h"

using namespace Game::Behaviours;

namespace {

// The splash, the intro, the main menu and the unlock popup of the real
// scenes, tapped by the names scripts use.
class MenusAssemblyTest : public testing::Test {
protected:
    // A new run of the main scene on a store the caller may fill first.
    void Build(AssemblyTest::MainSceneRig::Options options = {}) {
        // The old rig has to go before the new one is made. Its destructor kills all tweens and
        // resets the shared player record, so a plain assignment, which constructs first and
        // destroys second, would wipe the state of the new rig.
        _rig.reset();
        // Replaces any store the caller put in the options; values meant for the scene go into
        // _store.
        options.store = _store;
        _rig = std::make_unique<AssemblyTest::MainSceneRig>(options);
        _rig->Load();
    }
    // Empty when the script ran clean, else the reason, so tests compare with "". The limit of
    // 3000 frames is 50 seconds at 60 frames a second and keeps a stuck script from hanging the
    // test.
    std::string Run(const std::string& text) {
        Platform::ScriptRunner runner(Platform::ParseScript(text, "menus"), _rig->ui, _rig->harness.engine);
        runner.SetQuitWhenDone(false);
        for (int frame = 0; frame < 3000 && !runner.Finished(); ++frame) _rig->Frames(1);
        return runner.Finished() ? runner.Error() : "the script did not finish";
    }
    bool Open(const char* name) const { return _rig->IsOpen(name); }
    // Looked up in the current rig on each call, so nothing kept here dangles after a rebuild.
    Game::Controllers::LevelController* Controller() const { return _rig->Main().Level.Controller.Get(); }
    LevelEntity* Board() const { return _rig->Main().Level.Board.Get(); }
    LevelExtension_Input* Input() const { return _rig->Main().Level.Input.Get(); }
    // One accepted move between the first two tiles.
    void Move() {
        // Counts on a board without moves, since the count must end at exactly 1. A failed ASSERT
        // leaves only this helper, and the calling test runs on.
        const auto& tiles = Board()->DigitEntities();
        Input()->OnDigitSelected(tiles[0].Get());
        Input()->OnOperatorSelected(Board()->Operators()[0].Get());
        Input()->OnDigitSelected(tiles[1].Get());
        ASSERT_EQ(Input()->MoveCount(), 1);
    }

    void TearDown() override { _rig.reset(); }

    std::shared_ptr<Platform::MemoryPreferenceStore> _store =
        std::make_shared<Platform::MemoryPreferenceStore>();
    std::unique_ptr<AssemblyTest::MainSceneRig> _rig;
};

// For Classic the "Stage" key holds the level and "Level" the chapter: with Stage 2 and no Level
// stored, the scene opens on chapter 1, level 2.
TEST_F(MenusAssemblyTest, HomeOpensTheMenuOverTheLevelAndClassicResumesTheSameLevel) {
    _store->SetInt("Stage", 2);
    Build();
    ASSERT_FALSE(Open("MainMenu"));
    EXPECT_EQ(Run("tap HomeButton\nwait 0.3\n"), "");
    ASSERT_TRUE(Open("MainMenu"));
    EXPECT_TRUE(Open("LevelScreen")) << "the level waits beneath";
    _rig->Press(Platform::Key::Digit1);
    EXPECT_EQ(Input()->SelectedDigit(), nullptr) << "the menu covers the board's keys";

    EXPECT_EQ(Run("tap ClassicModeButton\nwait 0.4\n"), "");
    EXPECT_FALSE(Open("MainMenu"));
    EXPECT_EQ(Controller()->Mode(), GameMode::Classic);
    EXPECT_EQ(Controller()->ChapterNo(), 1);
    EXPECT_EQ(Controller()->LevelNo(), 2);
    EXPECT_EQ(Run("tap Digit0\n"), "") << "play goes on";
}

TEST_F(MenusAssemblyTest, EscapeLeavesTheMenuForTheLevelAsItWas) {
    Build();
    Move();
    EXPECT_EQ(Run("tap HomeButton\nwait 0.3\nkey Escape\nwait 0.1\n"), "");
    EXPECT_FALSE(Open("MainMenu"));
    EXPECT_EQ(Input()->MoveCount(), 1) << "the move made before is still there";
}

// Unlike the Classic case above, a move made in Moves mode puts the warning between Home and the
// menu. Confirming the exit costs the streak, which drops from 4 to 0.
TEST_F(MenusAssemblyTest, LeavingAStartedChallengeLevelGoesThroughTheStreakWarningToTheMenu) {
    _store->SetInt("Mode", static_cast<int>(GameMode::Moves));
    _store->SetInt("CurrentStreakMove", 4);
    Build();
    Move();
    EXPECT_EQ(Run("tap HomeButton\nwait 0.4\n"), "");
    EXPECT_TRUE(Open("StreakBreakPopup"));
    EXPECT_FALSE(Open("MainMenu"));
    EXPECT_EQ(Run("tap StreakBreakExitButton\nwait 0.3\n"), "");
    EXPECT_FALSE(Open("StreakBreakPopup"));
    EXPECT_TRUE(Open("MainMenu"));
    EXPECT_EQ(_rig->Data().GetCurrentStreak(GameMode::Moves), 0);
}

TEST_F(MenusAssemblyTest, AReturningPlayerOpensOnTheMenuWhenStartInGameIsOff) {
    _store->SetInt("SessionCount", 1);
    _store->SetInt("StartInGame", 0);
    Build();
    EXPECT_TRUE(Open("MainMenu"));
    EXPECT_TRUE(Controller()->IsInitialized()) << "the level is loaded behind it";
    EXPECT_EQ(Run("wait 0.3\nkey Enter\nwait 0.4\n"), "") << "Enter starts Classic";
    EXPECT_FALSE(Open("MainMenu"));
}

TEST_F(MenusAssemblyTest, TheMenusModeCardsStartEachModeAtItsFrontier) {
    _store->SetInt("Level", 6);  // Classic chapter 6: every mode open
    _store->SetInt("Stage", 3);
    _store->SetInt("ChapterMoves", 2);
    _store->SetInt("LevelMoves", 4);
    _store->SetInt("ChapterCountdown", 3);
    _store->SetInt("LevelCountdown", 5);
    Build();
    struct Case {
        const char* card;
        GameMode mode;
        int chapter, level;
    };
    // Each pass starts in the mode the last one left. Classic comes last so that its card has to
    // switch back from Countdown to chapter 6, level 3. No move is made in between, so no streak
    // warning gets in the way.
    for (const Case c : {Case{"MovesModeButton", GameMode::Moves, 2, 4},
                         Case{"CountdownModeButton", GameMode::Countdown, 3, 5},
                         Case{"ClassicModeButton", GameMode::Classic, 6, 3}}) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(Run(std::string("tap HomeButton\nwait 0.3\ntap ") + c.card + "\nwait 0.4\n"), "");
        EXPECT_EQ(Controller()->Mode(), c.mode);
        EXPECT_EQ(Controller()->ChapterNo(), c.chapter);
        EXPECT_EQ(Controller()->LevelNo(), c.level);
        EXPECT_EQ(Board()->Data()->Mode, c.mode);
    }
}

TEST_F(MenusAssemblyTest, AFirstRunShowsTheIntroUntilPlaySlidesItAway) {
    for (const char* play : {"tap PlayButton", "key Enter", "key Escape"}) {
        SCOPED_TRACE(play);
        // Loading the scene already stores the has-played key, before Play is used. A store kept
        // from the previous pass would therefore hold 1, and the intro would not show again.
        _store = std::make_shared<Platform::MemoryPreferenceStore>();
        Build({.firstRun = true});
        EXPECT_TRUE(Open("Intro"));
        EXPECT_EQ(_store->GetInt(MainMenuController::kHasPlayedKey, 0), 1);
        EXPECT_EQ(Run(std::string(play) + "\nwait 0.4\n"), "");
        EXPECT_FALSE(Open("Intro"));
        EXPECT_EQ(Run("tap Digit0\n"), "");
    }
}

TEST_F(MenusAssemblyTest, PassingIntoChapterThreeAnnouncesMovesAfterTheChapterEnd) {
    // Chapter 2, level 6 is the last step before chapter 3, so one completed level crosses the
    // boundary.
    _store->SetInt("Level", 2);
    _store->SetInt("Stage", 6);
    Build();
    _rig->Advance(3.5);  // the remote decision (here its time limit) names the unlock chapter
    EXPECT_EQ(Run("tap HomeButton\nwait 0.3\n"), "");
    EXPECT_FALSE(_rig->Main().MainMenu.Moves->_button->Interactable());
    EXPECT_EQ(Run("key Escape\n"), "");

    // The tile is selected while the target is still another number, then the target is moved onto
    // it. In the opposite order the selection itself could already solve the level before Complete
    // is called.
    Input()->OnDigitSelected(Board()->DigitEntities()[0].Get());
    Board()->Data()->TargetNumber = Board()->DigitEntities()[0]->Number();
    Board()->Complete(true);
    EXPECT_EQ(Run("wait 0.5\ntap NextChapterButton\nwait 0.1\n"), "");
    EXPECT_EQ(_rig->Data().Chapter(), 3);
    EXPECT_TRUE(Open("ModeUnlockedPopup"));
    EXPECT_FALSE(Open("ChapterEndPopup"));
    EXPECT_FALSE(Open("ModeUnlockedCloseButton")) << "a moment before it can be closed";
    EXPECT_EQ(Run("wait-for ModeUnlockedCloseButton 1\ntap ModeUnlockedCloseButton\nwait 0.4\n"), "");
    EXPECT_FALSE(Open("ModeUnlockedPopup"));

    EXPECT_EQ(Run("tap HomeButton\nwait 0.3\ntap MovesModeButton\nwait 0.4\n"), "");
    EXPECT_EQ(Controller()->Mode(), GameMode::Moves);
}

// The game as it starts: the splash, then the main scene behind it.
TEST_F(MenusAssemblyTest, TheSplashOpensTheMainSceneAfterItsMinimumTime) {
    // Uses its own rig because Build loads the main scene directly, which would skip the splash.
    AssemblyTest::MainSceneRig rig({.firstRun = true});
    rig.assembly.RegisterScenes();
    Platform::SceneManager::LoadScene(App::SceneAssembly::kFirstScene);
    rig.Frames(2);
    ASSERT_NE(rig.assembly.Splash(), nullptr);
    EXPECT_TRUE(rig.IsOpen("SplashScreen"));
    EXPECT_EQ(rig.assembly.Main(), nullptr) << "not built yet";
    // After half a second the main scene exists but its level screen is still inactive. By about
    // 1.2 seconds the splash has given way to it, so the minimum time ends between the two checks.
    rig.Advance(0.5);
    ASSERT_NE(rig.assembly.Main(), nullptr) << "built in the background";
    EXPECT_FALSE(rig.IsOpen("LevelScreen"));
    rig.Advance(0.7);
    EXPECT_FALSE(rig.IsOpen("SplashScreen"));
    EXPECT_TRUE(rig.IsOpen("LevelScreen"));
    EXPECT_TRUE(rig.IsOpen("Intro"));
    EXPECT_EQ(rig.Data().SessionCount(), 1);
}

}  // namespace
