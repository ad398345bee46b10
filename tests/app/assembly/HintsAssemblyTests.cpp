// Boosters, hints, the player's moves and the guides on the real main scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assembly/MainSceneRig.h"
#include "hints/HandIndicatorElement.h"
#include "hints/LevelExtension_Tutorial.h"
#include "hints/ProgressClickTutorialBehaviour.h"
#include "hints/SkipButtonBehaviour.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "play/BoosterTrackerBehaviour.h"
#include "play/DigitElement.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_CompleteOnReach.h"
#include "play/LevelExtension_Input.h"
#include "play/MoveCounterBehaviour.h"
#include "play/OperatorElement.h"
#include "rewards/HomeButtonBehaviour.h"
#include "screens/OpenPanelButton.h"
#include "screens/PanelBehaviour.h"
#include "shop/ShopPanel.h"

namespace {

using namespace Game::Behaviours;
using Platform::GameObject;

// Unlike a fixture that loads in its constructor, this one leaves rig.Load() to each test. Mode,
// level and boosters are mostly set on rig.Data() first, so the scene comes up on them, and a test
// that sets nothing starts as a new player with the guide running. The helpers reach controls in
// two ways: by scene name for what the player sees, and through the Level() view for the objects
// behind it.
class HintsAssemblyTest : public testing::Test {
protected:
    const App::LevelScreen& Level() const { return rig.Main().Level; }
    std::string TextOf(const std::string& name) const {
        const GameObject* object = GameObject::Find(name);
        const auto* text = object ? object->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    bool HasChild(const std::string& name, const std::string& child) const {
        const GameObject* object = GameObject::Find(name);
        // Asks for the child's own active flag, so the answer does not tell whether the parent is
        // showing.
        return object && object->FindChild(child) && object->FindChild(child)->ActiveSelf();
    }
    DigitElement* Tile(int slot) const {
        // Slots count from 0 in board order and are not checked here, so the caller must pass one
        // that exists.
        return Level().Board->DigitEntities()[static_cast<size_t>(slot)].Get();
    }
    OperatorElement* Op(OperationMode mode) const {
        // Uses the mode's enum value as an index, so the board's operators have to be listed in
        // the order of OperationMode.
        return Level().Board->Operators()[static_cast<size_t>(mode)].Get();
    }
    // A move through the board's input: the first tiles showing a and b.
    void Move(int slotA, OperationMode mode, int slotB) {
        LevelExtension_Input* input = Level().Input.Get();
        // The arguments are slots, not the numbers on them. The first tile is skipped when it is
        // already held, as a result is after a move. The handlers are called directly, so no tap
        // has to reach the tile.
        if (input->SelectedDigit() != Tile(slotA)) input->OnDigitSelected(Tile(slotA));
        input->OnOperatorSelected(Op(mode));
        input->OnDigitSelected(Tile(slotB));
        // Gives the move half a second to finish before the next one starts.
        rig.Advance(0.5);
    }
    // Taps whatever the guide's hand points at until the guide is over.
    void FollowTheHand() {
        // The limit of 40 taps keeps a stuck guide from looping forever; the caller's checks on
        // the board then fail.
        for (int taps = 0; taps < 40 && Level().Tutorial->Running(); ++taps) {
            // The guide may point at nothing for a moment, and then only time passes.
            if (ButtonElement* pointed = Level().Tutorial->Pointed()) rig.Tap(pointed->gameObject());
            rig.Advance(0.3);
        }
    }
    // Rates the number selected now, so it is meaningful once the last move has left its result
    // selected.
    int StarsOfTheBoard() const { return Level().Controller->GetStarCount(Level().Board->SelectedNumber()); }

    AssemblyTest::MainSceneRig rig;
};

TEST_F(HintsAssemblyTest, ANewPlayerIsGuidedThroughTheFirstLevelAndTouchesOnlyWhatTheHandShows) {
    rig.Load();
    ASSERT_TRUE(Level().Tutorial->Running());
    EXPECT_TRUE(rig.IsOpen("TutorialHand"));
    EXPECT_FALSE(rig.IsOpen("SkipButton"));
    EXPECT_FALSE(rig.IsOpen("HintButton"));
    EXPECT_FALSE(Level().Home->_button->Interactable());
    EXPECT_EQ(Level().Tutorial->Pointed(), Tile(2)) << "the 9 of 9 + 6";
    const Platform::Vector2 hand = Level().TutorialHand->transform().WorldPosition();
    const Platform::Vector2 tile = Platform::UiTree::WorldCenter(Tile(2)->transform());
    EXPECT_LT((hand - tile).Length(), 140.0f) << "the fingertip rests beside the number";

    // One wrong tile, one operator, another tile and Submit: none of them may select a tile or
    // enter the history while the guide waits for the 9.
    for (const char* elsewhere : {"Digit0", "OperatorMultiply", "Digit1", "SubmitButton"}) rig.Tap(elsewhere);
    EXPECT_EQ(Level().Input->SelectedDigit(), nullptr);
    EXPECT_TRUE(Level().Input->History().empty());

    FollowTheHand();
    // The guided solution runs 9 + 6 = 15, 15 - 5 = 10, 10 × 4 = 40, 40 ÷ 2 = 20 and 20 + 3 = 23.
    EXPECT_EQ(Level().Board->SelectedNumber(), 23);
    EXPECT_EQ(StarsOfTheBoard(), 4);
    rig.Advance(1.0);
    EXPECT_TRUE(rig.IsOpen("LevelCompletePopup"));
    EXPECT_FALSE(rig.IsOpen("TutorialHand"));
    EXPECT_TRUE(Level().Home->_button->Interactable());
    EXPECT_TRUE(Level().Skip->gameObject().ActiveSelf()) << "the boosters come back";
}

TEST_F(HintsAssemblyTest, TheGuideSaysEachTapKeepsTheHandOffTheNextControlAndNudgesOnAWrongTap) {
    rig.Load();
    const GameObject& hand = Level().TutorialHand->gameObject();
    rig.Tap("Digit0");
    EXPECT_TRUE(Level().TutorialHand->IsNudging()) << "a tap elsewhere is answered";
    // The wrong tap is answered but does not move the guide on.
    EXPECT_EQ(Level().Tutorial->Pointed(), Tile(2));
    rig.Advance(0.5);
    EXPECT_FALSE(Level().TutorialHand->IsNudging());
    EXPECT_TRUE(Level().TutorialHand->IsPulsing()) << "and the pulse goes on";

    // Keeps copies of the rectangles and the line as they were at that moment, because the checks
    // run after the guide has ended and the hand is gone.
    struct Pointing {
        ButtonElement* element;
        Platform::Rect at;  // where the element is when pointed at
        Platform::Rect hand;
        std::string line;
    };
    std::vector<Pointing> pointings;
    for (int taps = 0; taps < 40 && Level().Tutorial->Running(); ++taps) {
        ButtonElement* pointed = Level().Tutorial->Pointed();
        if (!pointed) {
            rig.Advance(0.1);
            continue;
        }
        // The hand can stay on one control for several rounds of the loop, so an entry is added
        // only when the control changes.
        if (pointings.empty() || pointings.back().element != pointed)
            pointings.push_back({pointed, pointed->transform().WorldRect(), hand.transform().WorldRect(),
                                 TextOf("GuideLine")});
        rig.Tap(pointed->gameObject());
        rig.Advance(0.05);
    }
    // Eleven taps for five moves: the first takes three, and the other four take two each because
    // the previous result stays selected as the left number.
    const std::vector<std::string> lines = {"Tap 9",  "then +",     "then 6", "Tap -", "then 5", "Tap \u00d7",
                                            "then 4", "Tap \u00f7", "then 2", "Tap +", "then 3"};
    // The loop below indexes the expected lines by pointing, so a different count has to stop the
    // test here.
    ASSERT_EQ(pointings.size(), lines.size());
    // Strict comparisons, so rectangles that only share an edge do not overlap.
    const auto overlaps = [](const Platform::Rect& a, const Platform::Rect& b) {
        return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
    };
    for (size_t i = 0; i < pointings.size(); ++i) {
        EXPECT_EQ(pointings[i].line, lines[i]) << i;
        const Platform::Rect body = pointings[i].hand;
        // The last pointing has no next control to keep clear of.
        if (i + 1 < pointings.size()) {
            EXPECT_FALSE(overlaps(body, pointings[i + 1].at))
                << lines[i] << ": the hand covers the next, "
                << pointings[i + 1].element->gameObject().Name();
        }
        // Nor the buttons under the board: an operator pointed at later, or Submit.
        for (OperationMode mode :
             {OperationMode::Add, OperationMode::Substract, OperationMode::Multiply, OperationMode::Divide})
            if (Op(mode) != pointings[i].element) {
                // The operator being pointed at is left out, since the hand belongs near that one.
                EXPECT_FALSE(overlaps(body, Op(mode)->transform().WorldRect()))
                    << lines[i] << ": " << ToString(mode);
            }
        EXPECT_FALSE(overlaps(body, GameObject::Find("SubmitButton")->transform().WorldRect())) << lines[i];
    }
    EXPECT_FALSE(rig.IsOpen("GuideLine")) << "gone with the guide";
}

// Home and the map are locked while the guide runs: faded whole, never
// darker as if pressed, in both looks; back in full once the guide is over.
TEST(GuideLook, LockedButtonsReadAsUnavailableInBothLooks) {
    for (int look : {0, 1}) {
        AssemblyTest::MainSceneRig rig;
        // The look is stored before loading, so the scene is built with it from the start.
        rig.Store().SetInt("ThemeMode", look);
        rig.Load();
        const App::LevelScreen& level = rig.Main().Level;
        ASSERT_TRUE(level.Tutorial->Running());
        for (Platform::Button* button : {level.Home->_button.Get(), level.ProgressButton->_button.Get()}) {
            ASSERT_FALSE(button->IsInteractable());
            // A white tint leaves the graphic's own colours unchanged, so any darkening would show
            // up here.
            EXPECT_EQ(button->TargetGraphic()->Tint(), Platform::Color::White())
                << button->gameObject().Name() << " in look " << look << ": drawn darker, as if pressed";
            // The fade has to come from a group on the button, which dims everything on it
            // together.
            const auto* group = button->gameObject().GetComponent<Platform::CanvasGroup>();
            ASSERT_NE(group, nullptr) << button->gameObject().Name();
            EXPECT_LT(group->Alpha(), 0.5f) << button->gameObject().Name() << " in look " << look;
        }
        // Ends the guide without playing the level, then allows two frames for the buttons to
        // recover.
        level.Tutorial->SetEnabled(false);
        rig.Frames(2);
        EXPECT_EQ(level.Home->_button->gameObject().GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
    }
}

TEST_F(HintsAssemblyTest, AfterAnUndoTheHandPointsAgainFromWhereTheBoardIs) {
    rig.Load();
    // The guide moves on within each tap, so Pointed() is asked again before the next one.
    for (int tap = 0; tap < 3; ++tap) rig.Tap(Level().Tutorial->Pointed()->gameObject());  // 9 + 6
    rig.Advance(0.6);
    ASSERT_EQ(Level().Tutorial->Pointed(), Op(OperationMode::Substract)) << "15 - 5 next";
    // Undo goes back to the 9 being selected, not to an empty selection. The hand must follow the
    // board, so it shows + and not the 9 again.
    rig.Tap("UndoButton");
    EXPECT_EQ(Level().Board->SelectedNumber(), 9);
    EXPECT_EQ(Level().Tutorial->Pointed(), Op(OperationMode::Add)) << "9 is selected again: + next";
    // The guide can still be finished with full stars after the detour.
    FollowTheHand();
    EXPECT_EQ(StarsOfTheBoard(), 4);
}

TEST_F(HintsAssemblyTest, NoGuidePastTheFirstLevelWhateverLevelIsPlayed) {
    // Classic progress stands at level 2, which is what rules the guide out. Loading 1-1
    // afterwards replays the level but does not change that progress.
    rig.Data().SetLevel(GameMode::Classic, 2);
    rig.Load();
    EXPECT_FALSE(Level().Tutorial->Enabled());
    Level().Controller->LoadLevel(1, 1, GameMode::Classic);  // a replay of the first level
    rig.Frames(1);
    EXPECT_FALSE(rig.IsOpen("TutorialHand"));
    EXPECT_TRUE(rig.IsOpen("SkipButton"));
}

TEST_F(HintsAssemblyTest, ANewPlayerOnAnotherModesFirstLevelIsNotGuided) {
    // Changing the mode leaves Classic progress at its first level, so the guide is put off, not
    // used up, and starts when Classic 1-1 is loaded in the same run.
    rig.Data().SetMode(GameMode::Moves);
    rig.Load();
    EXPECT_FALSE(rig.IsOpen("TutorialHand"));
    EXPECT_TRUE(rig.IsOpen("SkipButton"));
    Level().Controller->LoadLevel(1, 1, GameMode::Classic);
    rig.Frames(1);
    EXPECT_TRUE(rig.IsOpen("TutorialHand")) << "the first Classic level is, later in the run";
}

TEST_F(HintsAssemblyTest, AHintRevealsHalfTheStepsSellsTheNextAndReopensFreeOnTheSameLevel) {
    // The solution has five steps. Opening the panel for one Hint shows half of them, rounded down
    // to 2; step 3 can be bought, and steps 4 and 5 stay locked until their turn.
    rig.Data().SetLevel(GameMode::Classic, 2);  // 9 4 3 7 2 5 to 63: 9 + 4_3 + 7_10 - 5_13 x 5_65 - 2_
    rig.Data().SetHintBooster(2);
    rig.Load();
    EXPECT_EQ(TextOf("HintCountText"), "2");
    rig.Tap("HintButton");
    rig.Advance(0.5);
    ASSERT_TRUE(rig.IsOpen("HintPanel"));
    EXPECT_EQ(rig.Data().HintBooster(), 1);
    EXPECT_EQ(TextOf("HintStep1"), "9 + 4");
    EXPECT_EQ(TextOf("HintStep2"), "3 + 7");
    EXPECT_TRUE(HasChild("HintStep3", "UnlockNextHintButton"));
    EXPECT_TRUE(HasChild("HintStep4", "Lock"));
    EXPECT_TRUE(HasChild("HintStep5", "Lock"));
    EXPECT_EQ(TextOf("HintCountText"), "1") << "the bulb keeps counting once paid";
    EXPECT_EQ(TextOf("RevealCostText"), "1") << "a step costs one Hint";
    EXPECT_TRUE(rig.IsOpen("RevealHintIcon"));
    EXPECT_FALSE(rig.IsOpen("RevealCoinIcon"));

    // The second Hint buys step 3, and the buy button moves on to step 4.
    rig.Tap("UnlockNextHintButton");
    EXPECT_EQ(rig.Data().HintBooster(), 0);
    EXPECT_EQ(TextOf("HintStep3"), "10 - 5");
    EXPECT_TRUE(HasChild("HintStep4", "UnlockNextHintButton"));
    EXPECT_EQ(TextOf("HintCountText"), "0");
    EXPECT_EQ(TextOf("RevealCostText"), "100") << "no Hint left: the coins of one";
    EXPECT_FALSE(rig.IsOpen("RevealHintIcon"));
    EXPECT_TRUE(rig.IsOpen("RevealCoinIcon"));
    // The state is the chapter and level, then the number of steps shown: level 1-2 with three
    // steps.
    const Game::Models::LevelHintState paid{{1, 2}, 3};
    EXPECT_EQ(rig.Data().GetLevelHintState(GameMode::Classic), paid);
    rig.Tap("UnlockNextHintButton");
    rig.Advance(0.5);
    ASSERT_TRUE(rig.IsOpen("ShopPanel")) << "no Hint left: the shop sells them";
    EXPECT_EQ(ShopPanel::Instance()->CurrentIndex(), 1);
    // The tap opened the shop but revealed nothing, so the saved state is still at three steps.
    EXPECT_EQ(rig.Data().GetLevelHintState(GameMode::Classic), paid);
    rig.Press(Platform::Key::Escape);
    rig.Advance(0.5);
    EXPECT_FALSE(rig.IsOpen("ShopPanel"));

    rig.Tap("HintCloseButton");
    rig.Advance(0.6);
    EXPECT_FALSE(rig.IsOpen("HintPanel"));
    EXPECT_TRUE(rig.IsOpen("HintCountText")) << "paid for this level, and none left";
    EXPECT_EQ(TextOf("HintCountText"), "0");
    EXPECT_FALSE(rig.IsOpen("HintPriceText")) << "reopening is free";
    // This level is paid for, so the panel opens with no Hint held, still shows the third step and
    // charges nothing.
    rig.Tap("HintButton");
    rig.Advance(0.5);
    EXPECT_TRUE(rig.IsOpen("HintPanel"));
    EXPECT_EQ(TextOf("HintStep3"), "10 - 5");
    EXPECT_EQ(rig.Data().HintBooster(), 0);
    rig.Press(Platform::Key::Escape);
    rig.Advance(0.6);
    EXPECT_FALSE(rig.IsOpen("HintPanel"));

    // Moving to another level ends the free reopening: the price is back and the Hint is no longer
    // listed as used.
    Level().Controller->LoadLevel(1, 3, GameMode::Classic);
    rig.Frames(1);
    EXPECT_TRUE(rig.IsOpen("HintPriceText")) << "another level: no Hint held, so the price";
    EXPECT_EQ(TextOf("HintPriceText"), "100");
    EXPECT_EQ(Level().BoosterTracker->ConsumedBoosters().count("Hint"), 0u);
    // With no Hint held, opening the panel itself costs 100 coins, and the state then starts over
    // with two steps for level 1-3.
    const int coins = rig.Data().Coin();
    rig.Tap("HintButton");
    rig.Advance(0.5);
    EXPECT_EQ(rig.Data().Coin(), coins - 100);
    const Game::Models::LevelHintState fresh{{1, 3}, 2};
    EXPECT_EQ(rig.Data().GetLevelHintState(GameMode::Classic), fresh) << "half of five steps";
    EXPECT_TRUE(HasChild("HintStep3", "UnlockNextHintButton"));
}

TEST_F(HintsAssemblyTest, AHintPaidOnALevelIsPaidAgainOnThatLevelOfEveryOtherChapter) {
    rig.Data().SetLevel(GameMode::Classic, 2);
    // Stored as already paid for chapter 1, level 2, with three steps shown.
    rig.Data().SetLevelHintState(GameMode::Classic, {{1, 2}, 3});
    rig.Load();
    rig.Data().SetHintBooster(0);  // so an unpaid level shows its price
    rig.Frames(1);
    EXPECT_FALSE(rig.IsOpen("HintPriceText")) << "1-2 is paid for";
    // These levels share the number 2 with the paid one and differ in chapter only, so a check on
    // the level number alone would wrongly let them open for free.
    for (int chapter : {2, 3}) {
        Level().Controller->LoadLevel(chapter, 2, GameMode::Classic);
        rig.Frames(1);
        EXPECT_TRUE(rig.IsOpen("HintPriceText")) << "level 2 of chapter " << chapter;
        const int coins = rig.Data().Coin();
        rig.Tap("HintButton");
        rig.Advance(0.5);
        EXPECT_EQ(rig.Data().Coin(), coins - 100) << "chapter " << chapter;
        // The new payment replaces the saved state: in chapter 2 it becomes {{2, 2}, 2}, and the
        // three steps of 1-2 do not carry over.
        const Game::Models::LevelHintState fresh{{chapter, 2}, 2};
        EXPECT_EQ(rig.Data().GetLevelHintState(GameMode::Classic), fresh);
        rig.Press(Platform::Key::Escape);
        rig.Advance(0.6);
    }
}

TEST_F(HintsAssemblyTest, AFullyRevealedLevelOffersNoMoreSteps) {
    rig.Data().SetLevel(GameMode::Classic, 2);
    // All five steps are shown already, so the panel has no step left to put the buy button on.
    rig.Data().SetLevelHintState(GameMode::Classic, {{1, 2}, 5});
    rig.Load();
    rig.Tap("HintButton");
    rig.Advance(0.5);
    EXPECT_EQ(TextOf("HintStep4"), "13 \u00d7 5") << "the sign of the button, not the stored x";
    EXPECT_EQ(TextOf("HintStep5"), "65 - 2");
    EXPECT_EQ(GameObject::Find("UnlockNextHintButton"), nullptr);
    EXPECT_EQ(rig.Data().HintBooster(), 3) << "opened for free";
}

TEST_F(HintsAssemblyTest, SkipWithTheLastMoveLeftSolvesTheLevelOnceWithAllStars) {
    rig.Data().SetMode(GameMode::Moves);  // 25 2 7 100 3 50 to 39 with 7 moves
    rig.Load();
    // Each round spends a move and takes it back on the board. The undo does not refund the move,
    // so six rounds bring the budget of 7 down to 1 with the tiles as they were.
    for (int i = 0; i < 6; ++i) {
        Move(0, OperationMode::Add, 1);
        Level().Input->Rollback();
    }
    ASSERT_EQ(Level().MoveCounter->MoveCount(), 1);
    int completions = 0;
    // Counts completions because running out of moves while the skip plays could end the level a
    // second time. The connection is declared after the counter, so it is dropped before the
    // counter goes.
    Platform::ScopedConnection counted = Level().Board->Completed.Subscribe([&](bool) { ++completions; });

    rig.Tap("SkipButton");
    // Long enough for the skip to play the whole solution and for the result to appear.
    rig.Advance(12.0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Level().Board->CurrentSuccessState());
    EXPECT_EQ(StarsOfTheBoard(), 4);
    EXPECT_TRUE(rig.IsOpen("LevelCompletePopup"));
    EXPECT_FALSE(rig.IsOpen("FailPopup"));
    EXPECT_EQ(rig.Data().SkipBooster(), 2);
    EXPECT_EQ(Level().BoosterTracker->ConsumedBoosters().at("Skip"), 1);
    // Completing on reaching the target has to be on after the skip, or later play on this board
    // would not finish by itself.
    EXPECT_TRUE(Level().Board->GetComponent<LevelExtension_CompleteOnReach>()->Enabled());
}

TEST_F(HintsAssemblyTest, ThePlayersMovesListEarliestFirstInThePanelAndTheResult) {
    rig.Data().SetMode(GameMode::Moves);
    rig.Load();
    // Opened before any move, the panel shows its empty note instead of a list.
    rig.Tap("MovesButton");
    rig.Advance(0.5);
    EXPECT_TRUE(rig.IsOpen("NoMovesText"));
    rig.Tap("YourMovesCloseButton");
    rig.Advance(0.5);

    Move(0, OperationMode::Add, 1);       // 25 + 2
    // The result of the first move sits on the second tile, so 27 is taken from slot 1 and the 3
    // from slot 4.
    Move(1, OperationMode::Multiply, 4);  // 27 x 3
    rig.Tap("MovesButton");
    rig.Advance(0.5);
    ASSERT_TRUE(rig.IsOpen("YourMovesPanel"));
    EXPECT_FALSE(rig.IsOpen("NoMovesText"));
    EXPECT_EQ(TextOf("Move1"), "25 + 2 = 27");
    EXPECT_EQ(TextOf("Move2"), "27 \u00d7 3 = 81");
    const GameObject* multiply = Op(OperationMode::Multiply)->gameObject().FindChild("Sign");
    ASSERT_NE(multiply, nullptr);
    EXPECT_EQ(multiply->GetComponent<Platform::Text>()->GetText(), "\u00d7") << "the sign of the button";
    // y grows downwards here, so the smaller value is the higher line and the earlier move stands
    // on top.
    EXPECT_LT(GameObject::Find("Move1")->transform().WorldPosition().y,
              GameObject::Find("Move2")->transform().WorldPosition().y);
    rig.Tap("YourMovesCloseButton");
    rig.Advance(0.5);

    // Ends the level as won without reaching 39, which is enough to bring up the result with its
    // list of moves.
    Level().Board->Complete(true);
    rig.Frames(1);
    const GameObject* list = GameObject::Find("MovesList");
    ASSERT_NE(list, nullptr);
    // The children are read by index next, so a wrong count stops the test.
    ASSERT_EQ(list->ChildCount(), 2);
    EXPECT_EQ(list->GetChild(0)->GetComponent<Platform::Text>()->GetText(), "25 + 2 = 27");
    EXPECT_EQ(list->GetChild(1)->GetComponent<Platform::Text>()->GetText(), "27 \u00d7 3 = 81");
    EXPECT_LT(list->GetChild(0)->transform().WorldPosition().y,
              list->GetChild(1)->transform().WorldPosition().y);
}

TEST_F(HintsAssemblyTest, TheMoveBudgetSaysMoveForOne) {
    rig.Data().SetMode(GameMode::Moves);  // a budget of 7
    rig.Load();
    EXPECT_EQ(TextOf("MovesLabel"), "MOVES");
    // Each round uses one move and undoes it, so the same two tiles serve all seven rounds. Only a
    // remainder of 1 takes the singular; 0 goes back to "MOVES".
    for (int left = 6; left >= 0; --left) {
        Move(0, OperationMode::Add, 1);
        Level().Input->Rollback();
        EXPECT_EQ(TextOf("MovesLabel"), left == 1 ? "MOVE" : "MOVES") << left;
    }
}

TEST_F(HintsAssemblyTest, AKeyRetryWithoutKeysOpensTheShopOverTheFailPopup) {
    rig.Data().SetMode(GameMode::Moves);
    rig.Data().SetKeyBooster(0);
    rig.Load();
    // Fails the level directly instead of using up the moves.
    Level().Board->Complete(false);
    rig.Advance(0.5);
    rig.Tap("KeyTryAgainButton");
    rig.Advance(0.5);
    ASSERT_TRUE(rig.IsOpen("ShopPanel"));
    EXPECT_EQ(ShopPanel::Instance()->CurrentIndex(), 1) << "on the packs";
    EXPECT_TRUE(rig.IsOpen("KeyNeededNote")) << "the shop says why it opened";
    rig.Press(Platform::Key::Escape);
    rig.Advance(0.5);
    EXPECT_FALSE(rig.IsOpen("ShopPanel"));
    EXPECT_FALSE(rig.IsOpen("KeyNeededNote"));
    // The same shop page opened without the retry: the note depends on why the shop was opened,
    // not on the page.
    ShopPanel::Instance()->Show(1);
    rig.Advance(0.5);
    EXPECT_FALSE(rig.IsOpen("KeyNeededNote")) << "only after a Key retry";
    rig.Press(Platform::Key::Escape);
    rig.Advance(0.5);
    // The shop lay over the fail popup, so closing it leads back there with still no Key.
    EXPECT_TRUE(rig.IsOpen("FailPopup"));
    EXPECT_EQ(rig.Data().KeyBooster(), 0);
}

TEST_F(HintsAssemblyTest, TheMapsInvitationShowsOnChapterTwoPointsAtTheMapButtonAndGoesWhenTheMapOpens) {
    // Chapter 2, level 1 is the point at which the invitation to the map is due.
    rig.Data().SetChapter(GameMode::Classic, 2);
    rig.Data().SetLevel(GameMode::Classic, 1);
    rig.Load();
    EXPECT_TRUE(rig.IsOpen("ProgressPointer"));
    ASSERT_TRUE(rig.IsOpen("ProgressPointerHand"));
    const GameObject& mapButton = Level().ProgressButton->gameObject();
    const Platform::Vector2 hand = GameObject::Find("ProgressPointerHand")->transform().WorldPosition();
    EXPECT_LT((hand - Platform::UiTree::WorldCenter(mapButton.transform())).Length(), 80.0f);

    // The event is raised by hand with a panel's name, so the pointer's reaction is tested without
    // opening any panel.
    PanelBehaviour::Opened.Raise("SettingsPanel");
    EXPECT_TRUE(rig.IsOpen("ProgressPointer")) << "another panel leaves it";
    PanelBehaviour::Opened.Raise("ProgressPanel");
    EXPECT_FALSE(rig.IsOpen("ProgressPointer"));
    // The answer is kept in the preferences, so loading the same level again below does not bring
    // the pointer back.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(ProgressClickTutorialBehaviour::kShowedKey, 0), 1);
    Level().Controller->LoadLevel(2, 1, GameMode::Classic);
    EXPECT_FALSE(rig.IsOpen("ProgressPointer")) << "answered for good";
}

TEST_F(HintsAssemblyTest, TheSettingsOpenTheInstructionsWhichCloseByButtonOrEscape) {
    rig.Load();
    for (bool byEscape : {false, true}) {
        rig.Tap("SettingsButton");
        rig.Advance(0.5);
        rig.Tap("InstructionsButton");
        rig.Advance(0.5);
        ASSERT_TRUE(rig.IsOpen("InstructionsPanel"));
        // Escape must close the instructions only and leave the settings beneath them open.
        if (byEscape)
            rig.Press(Platform::Key::Escape);
        else
            rig.Tap("InstructionsCloseButton");
        rig.Advance(0.5);
        EXPECT_FALSE(rig.IsOpen("InstructionsPanel"));
        EXPECT_TRUE(rig.IsOpen("SettingsPanel")) << "back on the settings";
        // Closes the settings as well, so the second pass starts from the level screen like the
        // first.
        rig.Tap("SettingsCloseButton");
        rig.Advance(0.5);
    }
}

}  // namespace
