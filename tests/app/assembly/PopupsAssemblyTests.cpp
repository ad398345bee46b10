/*
 * Drives the real main scene through wins, failures and streak changes, and checks which popups
 * open, what they show and what they leave in the record. A test first calls Build, which loads a
 * scene for a mode and level, then ends the level on the board directly and answers the popup by
 * script taps or key presses. The outcome is read back from the shared AppData, the level
 * controller and the objects found by name. Time moves only when frames are run, so a step that
 * needs a popup to settle advances the rig or waits in its script first. The last tests measure
 * the cards themselves: buttons inside, no empty room at the foot, and a height that follows the
 * number of moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assembly/MainSceneRig.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/DigitElement.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/OperatorElement.h"
#include "presentation/themes/Palette.h"
#include "progress/stars/StarController.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "progress/streaks/StreakGiftPopup.h"
#include "rewards/LevelEndFlow.h"

using namespace Game::Behaviours;

namespace {

// The popups of the real main scene over its board, the board driven
// through its API, the popups tapped by the names scripts use.
class PopupsAssemblyTest : public testing::Test {
protected:
    // A new run each time: scene, record, store and UI.
    void Build(GameMode mode = GameMode::Classic, int level = 1) {
        // The old rig goes first because make_unique builds the new one before the assignment
        // would destroy the old, and two scenes would then be alive at once behind the same
        // singletons and name lookup.
        _rig.reset();
        _rig = std::make_unique<AssemblyTest::MainSceneRig>();
        // Mode and level are written to the record before Load, so the scene comes up on the
        // requested board.
        Data().SetMode(mode);
        Data().SetLevel(mode, level);
        _rig->Load();
        // A failed ASSERT leaves only Build, not the calling test, which then goes on with a board
        // that has no data.
        ASSERT_TRUE(Board()->Data());
    }
    // Runs script lines; the error of the run, empty when it went through.
    std::string Run(const std::string& text) {
        // The runner works on this rig's UI and engine, and is told not to quit at the end because
        // the test still has to look at the scene.
        Platform::ScriptRunner runner(Platform::ParseScript(text, "popups"), _rig->ui, _rig->harness.engine);
        runner.SetQuitWhenDone(false);
        // The cap of 2000 frames turns a script that never ends into an error text instead of a
        // hanging test.
        for (int frame = 0; frame < 2000 && !runner.Finished(); ++frame) _rig->Frames(1);
        return runner.Finished() ? runner.Error() : "the script did not finish";
    }
    // Open means that the lookup by name finds the object; the tests count on a closed popup not
    // being found.
    bool Open(const char* id) const { return Platform::GameObject::Find(id) != nullptr; }
    LevelEntity* Board() const { return _rig->Main().Level.Board.Get(); }
    Game::Controllers::LevelController* Controller() const { return _rig->Main().Level.Controller.Get(); }
    DigitElement* FirstTile() const { return Board()->DigitEntities()[0].Get(); }
    void SelectFirstTile() { _rig->Main().Level.Input->OnDigitSelected(FirstTile()); }
    // Ends the level on the board with the first tile's number as the result
    // (the target when `perfect`).
    void Win(bool perfect) {
        // The selected tile supplies the result, so it is picked before the level is completed.
        SelectFirstTile();
        // Moving the target onto the tile makes the difference 0. With a first tile of 3 and a
        // target of 103, Win(true) sets the target to 3, while Win(false) leaves 103 and a
        // difference of 100.
        if (perfect) Board()->Data()->TargetNumber = FirstTile()->Number();
        Board()->Complete(true);
    }
    Essentials::Controllers::AppData& Data() { return Essentials::Controllers::AppData::Instance(); }

    void TearDown() override { _rig.reset(); }

    // Null until Build has run, and the accessors above dereference it unchecked, so Build has to
    // be a test's first call.
    std::unique_ptr<AssemblyTest::MainSceneRig> _rig;
};

TEST_F(PopupsAssemblyTest, TheBoardIsWiredToEveryPopup) {
    Build();
    const App::MainSceneReceipts& popups = _rig->Main();
    const LevelEndFlow* flow = popups.EndOfLevel.Get();
    // An assertion rather than an expectation: if the flow watched another board, the comparisons
    // after it would mean little.
    ASSERT_EQ(flow->_level.Get(), Board());
    EXPECT_EQ(flow->_failPopup.Get(), popups.Fail.Popup.Get());
    EXPECT_EQ(flow->_levelCompletePopup.Get(), popups.LevelComplete.Popup.Get());
    EXPECT_EQ(flow->_chapterEndController.Get(), popups.ChapterEnd.Controller.Get());
    EXPECT_EQ(flow->_streakGiftPopup.Get(), popups.StreakGift.Popup.Get());
    EXPECT_EQ(flow->_streakOverPopup.Get(), popups.StreakOver.Popup.Get());
    // The flow holds five of these six; StreakBreakPopup is not among the fields compared above,
    // but must start closed like the rest.
    for (const char* id : {"LevelCompletePopup", "ChapterEndPopup", "FailPopup", "StreakGiftPopup",
                           "StreakOverPopup", "StreakBreakPopup"})
        EXPECT_FALSE(Open(id)) << id;
}

TEST_F(PopupsAssemblyTest, AWonLevelMovesOnAndTheThirdPerfectOneBringsTheGift) {
    Build();
    // A streak of 2 makes the coming win the third in a row, which is what brings the gift.
    Data().SetCurrentStreak(GameMode::Classic, 2);
    const int coins = Data().Coin();
    Win(true);
    EXPECT_TRUE(Open("LevelCompletePopup"));
    // The game's time stands still under the popup, yet the script's waits below still run out.
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(Run("wait 0.5\ntap NextPuzzleButton\nwait 0.5\n"), "");
    // The next level is already set while the gift is still to be answered, so the gift does not
    // hold back progress.
    EXPECT_EQ(Controller()->LevelNo(), 2);
    EXPECT_EQ(Data().GetCurrentStreak(GameMode::Classic), 3);
    ASSERT_TRUE(Open("StreakGiftPopup"));
    EXPECT_EQ(Run("tap StreakGiftContinueButton\nwait 3\n"), "");
    EXPECT_FALSE(Open("StreakGiftPopup"));
    // Time starts again only once the last popup of the chain has gone, and by then the gift's 5
    // coins are in the record.
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(Data().Coin(), coins + 5);
}

TEST_F(PopupsAssemblyTest, ANearMissCanBeTriedAgain) {
    Build();
    Win(false);
    EXPECT_EQ(Run("wait 0.5\ntap LevelCompleteTryAgainButton\nwait 0.1\n"), "");
    EXPECT_FALSE(Open("LevelCompletePopup"));
    EXPECT_EQ(Controller()->LevelNo(), 1);
    // Trying again drops the result: no star entry is kept for chapter 1, and the level number
    // stays at 1.
    EXPECT_EQ(StarController::Instance()->GetChapterStarCounts(1, GameMode::Classic).Counts.size(), 0u);
}

TEST_F(PopupsAssemblyTest, ANearMissInAChallengeModeWithoutKeysOffersThem) {
    Build(GameMode::Moves);
    // With no keys held, the retry cannot be paid for, so the tap has to lead to the shop and its
    // note instead of a new try.
    Data().SetKeyBooster(0);
    Win(false);
    EXPECT_EQ(Run("wait 0.5\ntap LevelCompleteTryAgainButton\nwait 0.5\n"), "");
    EXPECT_TRUE(Open("ShopPanel")) << "not a tap without an answer";
    EXPECT_TRUE(Open("KeyNeededNote"));
    EXPECT_TRUE(Open("LevelCompletePopup")) << "the level stays done";
    // The count must stay at 0, not fall to -1, when the retry is refused.
    EXPECT_EQ(Data().KeyBooster(), 0);
}

TEST_F(PopupsAssemblyTest, TheLastLevelOfAChapterEndsItWithTheChapterPopup) {
    // Level 6 closes chapter 1, so the win opens the chapter card in place of the usual one, and
    // its button moves the record to chapter 2.
    Build(GameMode::Classic, 6);
    Win(true);
    EXPECT_TRUE(Open("ChapterEndPopup"));
    EXPECT_FALSE(Open("LevelCompletePopup"));
    EXPECT_EQ(Run("wait 0.5\ntap NextChapterButton\nwait 0.1\n"), "");
    EXPECT_FALSE(Open("ChapterEndPopup"));
    EXPECT_EQ(Data().GetChapter(GameMode::Classic), 2);
}

TEST_F(PopupsAssemblyTest, TheChapterCardShowsTheLastLevelsStarsAndDifference) {
    for (bool perfect : {true, false}) {
        Build(GameMode::Classic, 6);
        Win(perfect);
        // Read after Win, since a perfect win rewrites the target; read earlier, it would give a
        // difference that the card never showed.
        const int target = Board()->Data()->TargetNumber;
        const int result = Board()->SelectedNumber();
        const int earned = Controller()->GetStarCount(result);
        const Platform::GameObject* root = Platform::GameObject::Find("ChapterEndPopup");
        ASSERT_NE(root, nullptr);
        const Platform::GameObject* card = root->FindChild("Card");
        const auto* difference = card->FindChild("Difference")->GetComponent<Platform::Text>();
        EXPECT_EQ(difference->GetText(), "Difference: " + std::to_string(std::abs(target - result)));
        // Lit stars are filled, unlit ones outlines.
        int lit = 0;
        const Platform::GameObject* stars = card->FindChild("Stars");
        for (int i = 0; i < stars->ChildCount(); ++i)
            lit += stars->GetChild(i)->GetComponent<Platform::Image>()->GetSprite().shape ==
                           Platform::SpriteShape::Star
                       ? 1
                       : 0;
        EXPECT_EQ(lit, earned) << (perfect ? "perfect" : "near");
        // Four stars go with an exact hit and with nothing less, so the near pass must earn fewer.
        EXPECT_EQ(perfect, earned == 4);
    }
}

// A card carries the colours of the board it ends: its rim, badge and
// primary button take the mode's accent.
TEST_F(PopupsAssemblyTest, ResultCardsTakeTheAccentOfTheModePlayed) {
    using Game::Presentation::Palette;
    // A button is judged by the graphic it tints, anything else by its own Image. A missing object
    // or face gives the clear colour, so it fails the accent check instead of crashing.
    const auto colorOf = [](const char* name) {
        const Platform::GameObject* object = Platform::GameObject::Find(name);
        const auto* button = object ? object->GetComponent<Platform::Button>() : nullptr;
        const Platform::Graphic* face = button ? button->TargetGraphic() : nullptr;
        if (!face && object) face = object->GetComponent<Platform::Image>();
        return face ? face->GetColor() : Platform::Color::Clear();
    };
    for (GameMode mode : {GameMode::Classic, GameMode::Moves, GameMode::Countdown}) {
        // In whichever look the run has.
        const auto isAccent = [mode](Platform::Color c) {
            return c == Palette::Get(Palette::Accent(mode), Game::Controllers::ThemeMode::Light) ||
                   c == Palette::Get(Palette::Accent(mode), Game::Controllers::ThemeMode::Dark);
        };
        Build(mode);
        Win(false);
        _rig->Advance(0.6);
        for (const char* name : {"Frame", "Badge", "NextPuzzleButton"})
            EXPECT_TRUE(isAccent(colorOf(name))) << ToString(mode) << ": " << name;
        // Failure is tried on a fresh scene, as the win above has already ended the first board.
        Build(mode);
        Board()->Complete(false);
        _rig->Advance(0.6);
        // Classic retries are free and the other two modes charge a key, so the primary button has
        // a different name.
        const char* retry = mode == GameMode::Classic ? "TryAgainButton" : "KeyTryAgainButton";
        EXPECT_TRUE(isAccent(colorOf(retry))) << ToString(mode) << ": " << retry;
    }
}

TEST_F(PopupsAssemblyTest, AFailedLevelCanBeGivenUpOrRetried) {
    struct Case {
        GameMode mode;
        const char* button;
        int levelAfter;
        int keysAfter;
    };
    // All four start with 3 keys at level 1. Giving up moves on to level 2 and keeps the 3 keys, a
    // paid retry stays on level 1 with 2 keys, and the Classic retry stays there and costs
    // nothing.
    for (const Case& c : {Case{GameMode::Moves, "NoThanksButton", 2, 3},
                          {GameMode::Moves, "KeyTryAgainButton", 1, 2},
                          {GameMode::Countdown, "KeyTryAgainButton", 1, 2},
                          {GameMode::Classic, "TryAgainButton", 1, 3}}) {
        Build(c.mode);
        Data().SetKeyBooster(3);
        const int coins = Data().Coin();
        Board()->Complete(false);
        ASSERT_TRUE(Open("FailPopup")) << c.button;
        // The coin for a failed level is paid as the popup opens, before any button is tapped.
        EXPECT_EQ(Data().Coin(), coins + 1);
        EXPECT_EQ(Run(std::string("wait 0.5\ntap ") + c.button + "\nwait 0.1\n"), "") << c.button;
        EXPECT_FALSE(Open("FailPopup"));
        EXPECT_EQ(Controller()->LevelNo(), c.levelAfter) << c.button;
        EXPECT_EQ(Data().KeyBooster(), c.keysAfter) << c.button;
    }
}

TEST_F(PopupsAssemblyTest, TheKeyRetryShowsTheKeysHeldAndEscapeGivesUpForNothing) {
    // Zero is included because the count has to be shown even when there is no key to spend.
    for (int keys : {0, 1, 3}) {
        Build(GameMode::Countdown);
        Data().SetKeyBooster(keys);
        Board()->Complete(false);
        _rig->Advance(0.5);
        const Platform::GameObject* count = Platform::GameObject::Find("KeyCountText");
        ASSERT_TRUE(count && count->ActiveInHierarchy()) << keys;
        EXPECT_EQ(count->GetComponent<Platform::Text>()->GetText(), std::to_string(keys));
        // Taken after the failure has paid its coin, so the comparison below covers only what
        // Escape does.
        const int coins = Data().Coin();
        _rig->Press(Platform::Key::Escape);
        _rig->Advance(0.2);
        EXPECT_FALSE(Open("FailPopup")) << keys;
        EXPECT_EQ(Controller()->LevelNo(), 2) << "given up: the next level";
        EXPECT_EQ(Data().KeyBooster(), keys);
        EXPECT_EQ(Data().Coin(), coins);
    }
}

TEST_F(PopupsAssemblyTest, ALostStreakIsAnnouncedThenTheResultFollows) {
    Build(GameMode::Moves);
    // A running streak of 4 gives the failure something to lose; its notice comes first and
    // FailPopup waits until it is answered.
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
    // One scene serves all three cases, so the streak is put back to 4 and a tile selected each
    // time. The case that completes the level comes last, because it ends the board the others
    // need. Closing keeps the 4, while leaving or passing on costs the streak.
    for (const Case& c : {Case{true, "StreakBreakCloseButton", 4, false},
                          {true, "StreakBreakExitButton", 0, false},
                          {false, "StreakBreakContinueButton", 0, true}}) {
        Data().SetCurrentStreak(GameMode::Moves, 4);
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
    _rig->Advance(0.5);
    _rig->Press(Platform::Key::Enter);
    _rig->Advance(0.2);
    EXPECT_FALSE(Open("LevelCompletePopup"));
    EXPECT_EQ(Controller()->LevelNo(), 2);

    Build(GameMode::Moves);
    Data().SetKeyBooster(3);
    Board()->Complete(false);
    ASSERT_TRUE(Open("FailPopup"));
    // The failure's own coin is already in this figure, so any change after Enter would be the key
    // press's doing.
    const int coins = Data().Coin();
    _rig->Advance(0.5);
    _rig->Press(Platform::Key::Enter);
    _rig->Advance(0.2);
    // Enter must not choose for the player here: the popup stays, with 3 keys and level 1
    // unchanged, whereas on a win it continues to level 2.
    EXPECT_TRUE(Open("FailPopup"));
    EXPECT_EQ(Data().KeyBooster(), 3);
    EXPECT_EQ(Data().Coin(), coins);
    EXPECT_EQ(Controller()->LevelNo(), 1);
}

}  // namespace

namespace {

// Every shown button under a popup.
void ShownButtons(const Platform::GameObject& object, std::vector<const Platform::GameObject*>& out) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Platform::GameObject* child = object.GetChild(i);
        // An inactive child is skipped with everything below it. ActiveSelf is therefore enough
        // for deeper objects, as their parents were checked on the way down; the root itself is
        // left to the caller.
        if (!child->ActiveSelf()) continue;
        if (child->GetComponent<Platform::Button>()) out.push_back(child);
        ShownButtons(*child, out);
    }
}

// The bottom edge of the card's lowest shown row.
float LowestRow(const Platform::GameObject& card) {
    // Y grows downwards, so the search starts at the card's top edge and takes the largest bottom.
    // A card with no shown rows returns its top, which makes the gap at its foot the full height.
    float lowest = card.transform().WorldRect().y;
    for (int i = 0; i < card.ChildCount(); ++i) {
        const Platform::GameObject* child = card.GetChild(i);
        // Frame is the card's rim, not a row, and counting it would hide empty room below the
        // content.
        if (child->ActiveSelf() && child->Name() != "Frame")
            lowest = std::max(lowest, child->transform().WorldRect().Max().y);
    }
    return lowest;
}

TEST_F(PopupsAssemblyTest, EveryResultCardHoldsItsButtonsAndFitsWhatItShows) {
    struct Case {
        const char* label;
        GameMode mode;
        int level;
        // Run after Build. The lambdas capture the fixture and reach the rig through it when
        // called, so they act on the current scene though each case replaces it.
        std::function<void()> open;
        const char* id;
    };
    const auto near = [this] { Win(false); };
    const auto perfect = [this] { Win(true); };
    const auto fail = [this] { Board()->Complete(false); };
    const auto streakOver = [this] {
        // The mode comes from the board, so the streak set is the one this failure breaks.
        Data().SetCurrentStreak(Board()->Data()->Mode, 4);
        Board()->Complete(false);
    };
    const auto warning = [this](bool exit) {
        // The inner lambda copies exit, because the parameter is gone by the time the case is
        // opened.
        return [this, exit] {
            SelectFirstTile();
            _rig->Main().StreakBreak.Popup->Show(exit);
        };
    };
    const auto gift = [this] {
        // The gift is shown by activating its object with a streak of 3 in the record, without
        // playing a level to its end.
        Data().SetCurrentStreak(GameMode::Classic, 3);
        _rig->Main().StreakGift.Popup->gameObject().SetActive(true);
    };
    const Case cases[] = {
        {"a Classic near miss", GameMode::Classic, 3, near, "LevelCompletePopup"},
        {"a Moves near miss", GameMode::Moves, 1, near, "LevelCompletePopup"},
        {"a perfect result", GameMode::Classic, 3, perfect, "LevelCompletePopup"},
        {"the chapter's end", GameMode::Classic, 6, perfect, "ChapterEndPopup"},
        {"a Classic failure", GameMode::Classic, 1, fail, "FailPopup"},
        {"a Moves failure", GameMode::Moves, 1, fail, "FailPopup"},
        {"a Countdown failure", GameMode::Countdown, 1, fail, "FailPopup"},
        {"a lost streak", GameMode::Moves, 1, streakOver, "StreakOverPopup"},
        {"the exit warning", GameMode::Moves, 1, warning(true), "StreakBreakPopup"},
        {"the pass warning", GameMode::Moves, 1, warning(false), "StreakBreakPopup"},
        {"a streak gift", GameMode::Classic, 1, gift, "StreakGiftPopup"},
    };
    for (const Case& c : cases) {
        Build(c.mode, c.level);
        c.open();
        // Positions are measured only after the popup has had time to settle.
        _rig->Advance(0.6);
        const Platform::GameObject* root = Platform::GameObject::Find(c.id);
        ASSERT_TRUE(root && root->ActiveInHierarchy()) << c.label;
        const Platform::GameObject* card = root->FindChild("Card");
        ASSERT_NE(card, nullptr) << c.label;
        const Platform::Rect bounds = card->transform().WorldRect();
        std::vector<const Platform::GameObject*> buttons;
        ShownButtons(*root, buttons);
        EXPECT_FALSE(buttons.empty()) << c.label;
        for (const Platform::GameObject* button : buttons) {
            const Platform::Rect r = button->transform().WorldRect();
            EXPECT_TRUE(r.x >= bounds.x && r.y >= bounds.y && r.Max().x <= bounds.Max().x &&
                        r.Max().y <= bounds.Max().y)
                << c.label << ": " << button->Name() << " lies outside its card";
        }
        // A card ending at 900 with its lowest row ending at 790 leaves 110 and passes; a row
        // ending at 770 leaves 130 and fails.
        EXPECT_LT(bounds.Max().y - LowestRow(*card), 120.0f) << c.label << ": empty room at the card's foot";
    }
}

TEST_F(PopupsAssemblyTest, TheResultCardGrowsWithTheMovesAndKeepsContinueUnderTheLast) {
    float oneMove = 0.0f;
    // One move has to come first, as its height is what the three-move card is compared with.
    for (int moves : {1, 3}) {
        Build(GameMode::Classic, 3);  // 3 1 25 7 50 75 to 103
        LevelExtension_Input* input = _rig->Main().Level.Input.Get();
        for (int m = 0; m < moves; ++m) {
            // Each move starts from a tile further back, index 5, then 4, then 3, so no move
            // begins with a tile that an earlier one started from.
            input->OnDigitSelected(Board()->DigitEntities()[static_cast<size_t>(5 - m)].Get());
            input->OnOperatorSelected(Board()->Operators()[0].Get());
            input->OnDigitSelected(Board()->DigitEntities()[0].Get());
            _rig->Advance(0.5);
        }
        Board()->Complete(true);
        _rig->Advance(0.6);
        const Platform::GameObject* list = Platform::GameObject::Find("MovesList");
        ASSERT_EQ(list->ChildCount(), moves);
        // Rows are children of the list in order, so index moves - 1 is the last one: 0 for a
        // single move, 2 for three.
        const float listEnd = list->GetChild(moves - 1)->transform().WorldRect().Max().y;
        const float continueTop = Platform::GameObject::Find("NextPuzzleButton")->transform().WorldRect().y;
        EXPECT_GT(continueTop, listEnd) << moves;
        EXPECT_LT(continueTop - listEnd, 100.0f) << moves << " moves: no empty rows above Continue";
        EXPECT_EQ(Platform::GameObject::Find("MovesCaption")->GetComponent<Platform::Text>()->GetText(),
                  moves == 1 ? "Your move" : "Your moves");
        const float height =
            Platform::GameObject::Find("LevelCompletePopup")->FindChild("Card")->transform().Size().y;
        if (moves == 1)
            oneMove = height;
        else
            EXPECT_NEAR(height - oneMove, 2 * 54.0f, 1.0f) << "a row more per move";
    }
}

}  // namespace
