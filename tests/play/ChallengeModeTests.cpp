/*
 * Tests the two limited modes, a budget of moves and a countdown, together with the displays that
 * show them. A level is placed on a full session, moves are played or time is advanced, and the
 * popups opened are compared with the expected list, so a second ending would show up as an extra
 * entry. Much of it turns on timing: a result arrives after its slide, and failing or completing
 * comes after a further pause, so something else can happen in between. The last tests cover the
 * flip digits and the time freeze without a session.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionRig.h"
#include "config/Config.h"
#include "platform/log/Log.h"
#include "play/CalenderElementBehaviour.h"
#include "play/CountdownBehaviour.h"
#include "play/CountdownElementBehaviour.h"
#include "play/FreezeTimeBehaviour.h"
#include "play/ModeLayoutUpdater_Move.h"
#include "play/ModeLayoutUpdater_Timer.h"
#include "play/MoveBudgetUndoFlashBehaviour.h"
#include "play/MoveCounterBehaviour.h"
#include "play/MovesTrackerBehaviour.h"
#include "play/MultiDigitCalenderElementBehaviour.h"
#include "play/RestrictionIndicatorColorUpdateBehaviour.h"

namespace {

using namespace PlayTest;
using Op = OperationMode;
using Strings = std::vector<std::string>;

// The session with both mode layouts wired as the level screen has them.
class ChallengeRig : public SessionRig {
public:
    // Runs before StartSession, which the tests call afterwards, so the references are in place
    // when the session begins. The move counter and the clock sit on objects of their own, beside
    // their displays: hiding a display does not switch off what it shows.
    ChallengeRig() {
        movesDisplay = GameObject::Create("MovesDisplay", root);
        GameObject* counterObject = GameObject::Create("MoveCounter", root);
        counter = counterObject->AddComponent<MoveCounterBehaviour>();
        counter->_level = board;
        counter->_levelInput = input;
        counter->_inputBlocker = blockReasons;
        auto* movesLayout = root->AddComponent<ModeLayoutUpdater_Move>();
        movesLayout->_moveCounterElement = movesDisplay;
        movesLayout->_moveCounter = counter;

        timerDisplay = GameObject::Create("TimerDisplay", root);
        GameObject* label = GameObject::Create("Seconds", timerDisplay);
        seconds = label->AddComponent<Platform::Text>();
        GameObject* clockObject = GameObject::Create("Countdown", root);
        countdown = clockObject->AddComponent<CountdownBehaviour>();
        countdown->_level = board;
        // Panels with these ids leave the clock running; other panels hold it while they are open.
        countdown->_nonInteraptorPanels = {"SettingsPanel"};
        auto* element = timerDisplay->AddComponent<CountdownElementBehaviour>();
        element->_countdownBehaviour = countdown;
        element->_texts.emplace_back(seconds);
        auto* timerLayout = root->AddComponent<ModeLayoutUpdater_Timer>();
        timerLayout->_countdownElement = timerDisplay;
        timerLayout->_countdownBehaviour = countdown;

        // The board finds the layout by the mode of the level, so each mode needs its entry here
        // before a level is placed.
        board->_modeLayoutUpdaters[GameMode::Moves] = movesLayout;
        board->_modeLayoutUpdaters[GameMode::Countdown] = timerLayout;
        // Records every count that is announced, including the full budget when a level is placed.
        moves = counter->MoveCountChanged.Subscribe([this](int left) { movesLeft.push_back(left); });
    }

    GameObject* movesDisplay = nullptr;
    GameObject* timerDisplay = nullptr;
    MoveCounterBehaviour* counter = nullptr;
    CountdownBehaviour* countdown = nullptr;
    Platform::Text* seconds = nullptr;
    // Declared before the connection, so the list is still there until the callback writing to it
    // is disconnected.
    std::vector<int> movesLeft;
    Platform::ScopedConnection moves;
};

class MoveBudget : public testing::Test {
protected:
    // Target 50 with two moves. Tests that need the first move to be the last one place the board
    // again with a budget of 1.
    void SetUp() override {
        rig.StartSession();
        rig.PlaceMoves(50, {25, 2, 3, 7, 5, 8}, 2);
    }
    ChallengeRig rig;
};

// The refused 3 - 5 leaves the budget at 2. Then 3 + 7 puts 10 in slot 3 and 10 + 5 puts 15 in
// slot 4, which spends the budget away from 50. The blocker goes up at the tap, comes down on
// arrival, and the popup follows about 0.3 s later.
TEST_F(MoveBudget, FailsAfterADelayWhenTheLastResultMissesTheTarget) {
    EXPECT_TRUE(rig.movesDisplay->ActiveSelf());
    EXPECT_FALSE(rig.timerDisplay->ActiveSelf());
    EXPECT_EQ(rig.counter->TotalMoves(), 2);
    rig.Move(2, Op::Substract, 4, false);  // 3 - 5: wrong, costs nothing
    rig.h.Advance(1.0);
    EXPECT_EQ(rig.counter->MoveCount(), 2);
    rig.Move(2, Op::Add, 3);         // 10 (still armed? no: the shake kept the operator; re-arm with +)
    rig.Move(3, Op::Add, 4, false);  // 15: the last move
    EXPECT_EQ(rig.counter->MoveCount(), 0);
    EXPECT_TRUE(rig.blocker->ActiveSelf()) << "blocked from the tap of the last move";
    // The capture has to exist before the slide arrives, as the line is logged on arrival.
    Platform::LogCapture log;
    rig.h.Advance(0.25);  // arrival
    EXPECT_FALSE(rig.blocker->ActiveSelf());
    EXPECT_TRUE(log.Contains("Game Over"));
    EXPECT_TRUE(rig.panels.empty());
    rig.h.Advance(0.3);
    EXPECT_EQ(rig.panels, Strings{"FailPopup"});
    // The 2 comes from placing the level; the refused move added no entry.
    EXPECT_EQ(rig.movesLeft, (std::vector<int>{2, 1, 0}));
}

TEST_F(MoveBudget, TheLastMoveOnTheTargetSucceeds) {
    rig.PlaceMoves(50, {25, 2, 3, 7, 5, 8}, 1);
    rig.Move(0, Op::Multiply, 1);  // 50 with the only move
    rig.h.Advance(1.0);
    EXPECT_EQ(rig.panels, Strings{"LevelCompletePopup"});
}

// The blocker is held for several reasons at once. When the slide lands, the spent budget drops
// its reason while the pending completion keeps its own, so the board stays covered until the
// popup has opened.
TEST_F(MoveBudget, AWinningLastMoveKeepsTheBoardCoveredUntilTheLevelCompletes) {
    rig.PlaceMoves(50, {25, 2, 3, 7, 5, 8}, 1);
    rig.Move(0, Op::Multiply, 1, false);  // 50 with the only move
    rig.h.Advance(0.3);                   // arrived: the pause before the completion runs
    EXPECT_TRUE(rig.blocker->ActiveSelf()) << "the spent budget lets go, the pending completion does not";
    EXPECT_TRUE(rig.input->InputBlocked()) << "no undo into a loss";
    rig.h.Advance(0.7);
    EXPECT_EQ(rig.panels, Strings{"LevelCompletePopup"});
    EXPECT_FALSE(rig.blocker->ActiveSelf());
}

// 7 * 8 is 56, which spends the budget and starts the delayed fail, but is near enough to 50 to be
// submitted. The submit falls inside that delay, and the second that follows is long enough for a
// fail still pending to show.
TEST_F(MoveBudget, ASubmitInsideTheFailDelayEndsTheLevelOnceAsAWin) {
    rig.PlaceMoves(50, {25, 2, 3, 7, 5, 8}, 1);
    rig.Move(3, Op::Multiply, 5, false);  // 56 with the only move: 6 away, close enough to submit
    rig.h.Advance(0.25);                  // arrived: the fail waits its 0.3 s
    ASSERT_TRUE(rig.panels.empty());
    rig.submitButton->Press();
    rig.h.Advance(1.0);
    EXPECT_EQ(rig.panels, Strings{"LevelCompletePopup"}) << "the submitted level is not failed as well";
}

TEST_F(MoveBudget, UndoGivesNoMoveBack) {
    // The display is off while the flash gets its two references, so both are set by the time it
    // is switched on.
    rig.movesDisplay->SetActive(false);
    auto* flash = rig.movesDisplay->AddComponent<MoveBudgetUndoFlashBehaviour>();
    flash->_levelInput = rig.input;
    flash->_moveCounter = rig.counter;
    rig.movesDisplay->SetActive(true);
    rig.Move(0, Op::Add, 1);
    EXPECT_FALSE(flash->IsFlashing());
    // Undo takes 27 back off the board but the count stays at 1, so repeating the same 25 + 2
    // spends the last move and the level fails.
    ASSERT_TRUE(rig.input->Rollback());
    EXPECT_EQ(rig.counter->MoveCount(), 1);
    EXPECT_TRUE(flash->IsFlashing()) << "the budget tells the player it stayed";
    rig.h.Advance(0.5);
    EXPECT_FALSE(flash->IsFlashing());
    EXPECT_EQ(rig.movesDisplay->transform().LocalScale().x, 1.0f);
    rig.Move(0, Op::Add, 1, false);
    EXPECT_EQ(rig.counter->MoveCount(), 0);
    rig.h.Advance(1.0);
    EXPECT_EQ(rig.panels, Strings{"FailPopup"});
    // A reload gives the full budget again.
    rig.PlaceMoves(50, {25, 2, 3, 7, 5, 8}, 2);
    EXPECT_EQ(rig.counter->MoveCount(), 2);
    EXPECT_FALSE(rig.blocker->ActiveSelf());
}

class Countdown : public testing::Test {
protected:
    // A clock of 3 s, with a start delay of one second before it moves. Time since the load is
    // therefore a second more than the time used up.
    void SetUp() override {
        rig.StartSession();
        rig.PlaceTimed(50, {25, 2, 3, 7, 5, 8}, 3.0f);
    }
    ChallengeRig rig;
};

TEST_F(Countdown, WaitsASecondThenCountsWholeSecondsAndFailsAtZero) {
    EXPECT_TRUE(rig.timerDisplay->ActiveSelf());
    EXPECT_EQ(rig.seconds->GetText(), "3");
    rig.h.Advance(0.95);
    EXPECT_FLOAT_EQ(rig.countdown->RemainingTime(), 3.0f) << "no time passes during the start delay";
    rig.h.Advance(0.5);
    EXPECT_EQ(rig.seconds->GetText(), "2") << "once a second has elapsed";
    rig.h.Advance(1.0);
    EXPECT_EQ(rig.seconds->GetText(), "1");
    rig.h.Advance(1.0);
    EXPECT_EQ(rig.seconds->GetText(), "0") << "during the last second";
    rig.h.Advance(0.45);
    EXPECT_TRUE(rig.panels.empty()) << "not before the time is up";
    rig.h.Advance(0.2);
    EXPECT_EQ(rig.panels, Strings{"FailPopup"});
    EXPECT_TRUE(rig.countdown->Lock().IsHeldBy("GameOver"));
}

// The clock stays at zero after the end, so the ending must not be tied to that value alone. The
// test keeps time running both with the popup open and after it closed, and counts endings,
// popups, coins and log lines.
TEST_F(Countdown, RunningOutEndsTheLevelOnceWithOnePopupAndOnePayout) {
    int endings = 0;
    auto ended = rig.board->Completed.Subscribe([&](bool success) {
        EXPECT_FALSE(success);
        ++endings;
    });
    // Read before the end, so that the difference below is exactly one payout.
    const int coins = rig.Data().Coin();
    Platform::LogCapture log;
    rig.h.Advance(4.2);  // the start delay and the 3 s
    ASSERT_EQ(endings, 1);
    rig.h.Advance(3.0);  // the clock stays at zero while the fail popup is up
    EXPECT_EQ(endings, 1);
    // The popup closes before the next load comes (its buttons close it first):
    // the ended level does not end again.
    rig.fail->gameObject().SetActive(false);
    rig.h.Advance(1.0);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(rig.panels, Strings{"FailPopup"});
    EXPECT_EQ(rig.Data().Coin(), coins + Game::Models::Config::FailCoin());
    EXPECT_EQ(log.Count("Game Over"), 1u);
    EXPECT_FLOAT_EQ(rig.countdown->RemainingTime(), 0.0f);
}

// After 1.5 s the clock has used 0.5 s. Each hold is released before the next begins, so every
// check proves its own hold: if an earlier one had stayed on, the last step, which expects the
// clock to move, would fail.
TEST_F(Countdown, StandsStillWhileFrozenOrInterrupted) {
    rig.h.Advance(1.5);
    const float running = rig.countdown->RemainingTime();

    GameObject* popup = GameObject::Create("Popup", rig.root);
    popup->AddComponent<FreezeTimeBehaviour>();
    rig.h.Advance(5.0);
    EXPECT_FLOAT_EQ(rig.countdown->RemainingTime(), running) << "time scale 0";
    popup->SetActive(false);

    rig.countdown->OnAdStarted();
    rig.h.Advance(5.0);
    EXPECT_FLOAT_EQ(rig.countdown->RemainingTime(), running) << "an ad";
    rig.countdown->OnAdCompleted();

    GameObject* panel = GameObject::Create("Shop", rig.root);
    panel->AddComponent<PanelBehaviour>("ShopPanel");
    rig.h.Advance(5.0);
    EXPECT_FLOAT_EQ(rig.countdown->RemainingTime(), running) << "an interrupting panel";
    panel->SetActive(false);

    GameObject* settings = GameObject::Create("Settings", rig.root);
    settings->AddComponent<PanelBehaviour>("SettingsPanel");
    rig.h.Advance(0.5);
    EXPECT_LT(rig.countdown->RemainingTime(), running) << "a listed panel leaves the clock running";
    // The two entries are the ShopPanel and the SettingsPanel opened above; a failure would have
    // added a third.
    EXPECT_TRUE(rig.panels.size() == 2u) << "no failure yet";
}

// The reload comes with 1.5 s left. After it, 0.9 s are still inside the new delay, and 2.5 s more
// use up 2.4 s of the new 3 s, so 0.6 s remain and no popup may open.
TEST_F(Countdown, AReloadRestartsTheClock) {
    rig.h.Advance(2.5);
    rig.PlaceTimed(50, {25, 2, 3, 7, 5, 8}, 3.0f);
    EXPECT_FLOAT_EQ(rig.countdown->RemainingTime(), 3.0f);
    rig.h.Advance(0.9);
    EXPECT_FLOAT_EQ(rig.countdown->RemainingTime(), 3.0f)
        << "the old level's start delay does not cut the new one";
    rig.h.Advance(2.5);
    EXPECT_TRUE(rig.panels.empty());
}

// A level loaded under a panel is not seen yet: the panel still holds the
// clock, and the start delay runs from its close.
TEST_F(Countdown, ALoadKeepsTheHoldOfPanelsStillOpen) {
    struct Case {
        const char* name;
        const char* id;
        bool closedBeforeTheLoad;
        bool held;
    };
    // The first and third cases differ only in the panel's id, the first and second only in
    // whether the panel was closed before the load.
    const Case cases[] = {
        {"an interrupting panel open across the load", "DailyGiftPopup", false, true},
        {"one closed before the load", "DailyGiftPopup", true, false},
        {"a listed panel", "SettingsPanel", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.h.Advance(1.5);
        GameObject* panel = GameObject::Create("Panel", rig.root);
        panel->AddComponent<PanelBehaviour>(c.id);
        if (c.closedBeforeTheLoad) panel->SetActive(false);
        rig.PlaceTimed(50, {25, 2, 3, 7, 5, 8}, 3.0f);
        // Without a hold, 1.5 s after the load would leave 2.5 s. An exact comparison with 3
        // works, as a held clock has had nothing subtracted.
        rig.h.Advance(1.5);
        EXPECT_EQ(rig.countdown->RemainingTime() == 3.0f, c.held) << rig.countdown->RemainingTime();
        if (c.held) {
            panel->SetActive(false);
            // The delay starts over when the panel closes: 0.9 s stay inside it, and 0.5 s more
            // bring the clock to about 2.6 s.
            rig.h.Advance(0.9);
            EXPECT_FLOAT_EQ(rig.countdown->RemainingTime(), 3.0f) << "a whole delay once it is seen";
            rig.h.Advance(0.5);
            EXPECT_LT(rig.countdown->RemainingTime(), 3.0f);
        }
        // Each case ends with its panel gone and a fresh level, so no hold or used time reaches
        // the next one.
        Platform::Destroy(panel);
        rig.PlaceTimed(50, {25, 2, 3, 7, 5, 8}, 3.0f);
    }
}

// 25 * 2 hits the target, but the slide and the pause before completion outlast the 0.4 s on the
// clock. The fail comes first, and the completion still pending must then not open its popup.
TEST_F(Countdown, TimeRunningOutDuringTheReachPauseEndsTheLevelOnce) {
    rig.h.Advance(3.6);  // 0.4 s left
    rig.Move(0, Op::Multiply, 1, false);
    rig.h.Advance(1.5);
    EXPECT_EQ(rig.panels, Strings{"FailPopup"}) << "one ending, not a fail and a win";
}

// Nine moves over three colours give three moves to each stage. The change comes one move after a
// third is spent: with 6 left the first stage still shows, with 5 the second, and with 2 the last.
TEST(ColourStages, StepThroughThePaletteAsTheBudgetShrinks) {
    ChallengeRig rig;
    GameObject* indicator = GameObject::Create("Indicator", rig.movesDisplay);
    auto* image = indicator->AddComponent<Platform::Image>();
    auto* colours = indicator->AddComponent<MovesColorUpdateBehaviour>();
    const Platform::Color green{0, 1, 0, 1}, amber{1, 0.6f, 0, 1}, red{1, 0, 0, 1};
    colours->_colors = {green, amber, red};
    colours->_primaryImages.emplace_back(image);
    colours->_movesCounterBehaviour = rig.counter;
    // The warning also shows as a sign, in the last stage only.
    GameObject* mark = GameObject::Create("WarningMark", indicator);
    colours->_warningMarks.emplace_back(mark);
    rig.StartSession();
    rig.PlaceMoves(50, {25, 2, 3, 7, 5, 8}, 9);
    EXPECT_EQ(image->GetColor(), green);
    EXPECT_FALSE(mark->ActiveSelf());
    const int stageAfter[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (int move = 0; move < 9; ++move) {
        // Raised directly, as six tiles allow just five merges in a row and the budget here is
        // nine. The stage index changes at once, while the colour of the image is compared only
        // after another second.
        rig.input->OperationMade.Raise();
        EXPECT_EQ(colours->CurrentIndex(), stageAfter[move]) << "after move " << move + 1;
        EXPECT_EQ(mark->ActiveSelf(), stageAfter[move] == 2) << "after move " << move + 1;
    }
    rig.h.Advance(1.0);
    EXPECT_EQ(image->GetColor(), red);
    // Comes after the budget was spent, so the stage has to go all the way back from the last to
    // the first.
    rig.PlaceMoves(50, {25, 2, 3, 7, 5, 8}, 9);
    EXPECT_EQ(colours->CurrentIndex(), 0) << "every level starts at the first stage";
    EXPECT_EQ(image->GetColor(), green);
    EXPECT_FALSE(mark->ActiveSelf());
}

// The same 25 + 2 is played in both modes, so the mode is what decides whether it is added to the
// lifetime total.
TEST(LifetimeMoves, OnlyClassicMovesCount) {
    ChallengeRig rig;
    auto* tracker = rig.root->AddComponent<MovesTrackerBehaviour>();
    tracker->_levelInput = rig.input;
    rig.StartSession();
    rig.Place(50, {25, 2, 3, 7, 5, 8});
    rig.Move(0, Op::Add, 1);
    EXPECT_EQ(rig.Data().TotalMovesCount(), 1);
    rig.controller->LoadLevel(1, 1, GameMode::Moves);
    rig.PlaceMoves(50, {25, 2, 3, 7, 5, 8}, 5);
    rig.Move(0, Op::Add, 1);
    EXPECT_EQ(rig.Data().TotalMovesCount(), 1);
}

// Two flip digits, ones first, each flap a child image of its digit.
class FlipCounter : public testing::Test {
protected:
    // The counter is built under an inactive root and switched on when the digits have their parts
    // and the counter has its list of digits, so nothing becomes active half wired.
    FlipCounter() {
        GameObject* root = GameObject::Create("Counter");
        root->SetActive(false);
        counter = root->AddComponent<MultiDigitCalenderElementBehaviour>();
        for (int i = 0; i < 2; ++i) {
            GameObject* go = GameObject::Create("Digit" + std::to_string(i), root);
            auto* digit = go->AddComponent<CalenderElementBehaviour>();
            auto text = [go](const char* name) {
                return GameObject::Create(name, go)->AddComponent<Platform::Text>("0");
            };
            // A flap starts hidden; it is seen only during a flip and is inactive again once the
            // flip has ended.
            auto flap = [go](const char* name) {
                GameObject* f = GameObject::Create(name, go);
                f->SetActive(false);
                return f->AddComponent<Platform::Image>();
            };
            digit->_upperText = text("Upper");
            digit->_belowText = text("Below");
            digit->_upperFrameSecondary = flap("UpperFlap");
            digit->_belowFrameSecondary = flap("BelowFlap");
            // The text is a child of its flap, so it shows and hides with it. The flap must be
            // assigned before this line, which reads it.
            digit->_upperTextSecondary = GameObject::Create("Old", &digit->_upperFrameSecondary->gameObject())
                                             ->AddComponent<Platform::Text>("0");
            digit->_belowTextSecondary = GameObject::Create("New", &digit->_belowFrameSecondary->gameObject())
                                             ->AddComponent<Platform::Text>("0");
            digits.push_back(digit);
            counter->_calenderElements.emplace_back(digit);
        }
        root->SetActive(true);
    }
    // The tween manager is static and would keep a flip that is still running. This body runs
    // before the harness is destroyed, so no tween is left for objects that are gone.
    ~FlipCounter() override { Platform::TweenManager::KillAll(); }

    // Reads the lower half because it changes last: a new number here means the flip is over. A
    // digit that is switched off reads as "-".
    std::string Shown(int i) const {
        return digits[static_cast<size_t>(i)]->gameObject().ActiveSelf()
                   ? digits[static_cast<size_t>(i)]->_belowText->GetText()
                   : "-";
    }

    // The harness comes first, so it exists before the constructor body creates objects, and the
    // hook below is disconnected before the engine goes.
    Platform::EngineHarness h;
    Platform::ScopedConnection tweens = h.engine.AddPhaseHook(Platform::FramePhase::Tweens, [] {
        Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
    });
    MultiDigitCalenderElementBehaviour* counter = nullptr;
    std::vector<CalenderElementBehaviour*> digits;
};

// From 9 to 10 the ones flip to 0 while a second digit appears; back at 9 that digit is hidden,
// not shown as a leading 0.
TEST_F(FlipCounter, GrowsAndShrinksWithTheNumber) {
    counter->SwitchNumber(9, true);
    EXPECT_EQ(Shown(0), "9");
    EXPECT_EQ(Shown(1), "-");
    counter->SwitchNumber(10);
    EXPECT_TRUE(digits[0]->IsFlipping());
    EXPECT_TRUE(digits[1]->IsFlipping()) << "the new digit appears at 0 and flips to 1";
    EXPECT_EQ(digits[0]->_belowText->GetText(), "9") << "the lower half changes last";
    h.Advance(1.0);
    EXPECT_EQ(Shown(0), "0");
    EXPECT_EQ(Shown(1), "1");
    EXPECT_FALSE(digits[0]->_upperFrameSecondary->gameObject().ActiveSelf());
    counter->SwitchNumber(9);
    h.Advance(1.0);
    EXPECT_EQ(Shown(0), "9");
    EXPECT_EQ(Shown(1), "-");
}

// A negative number shows as 0. One with too many digits keeps its lowest ones: 345 on two digits
// shows 45, with the 5 in digit 0. GetDigits lists the ones first too, so 1203 gives 3, 0, 2, 1.
TEST_F(FlipCounter, NumbersItCannotShowStayInRange) {
    counter->SwitchNumber(-1, true);
    EXPECT_EQ(Shown(0), "0");
    EXPECT_EQ(Shown(1), "-");
    counter->SwitchNumber(345, true);
    EXPECT_EQ(counter->DigitCount(), 2);
    EXPECT_EQ(Shown(0), "5");
    EXPECT_EQ(Shown(1), "4");
    EXPECT_EQ(MultiDigitCalenderElementBehaviour::GetDigits(1203, 4), (std::vector<int>{3, 0, 2, 1}));
}

}  // namespace

namespace {

// The freezes are counted: closing the first leaves one active and time stays at 0, and only the
// second close brings the scale back to 1. The final count of 0 matters beyond this test, as it is
// static and a leftover would carry into the next.
TEST(FreezeTime, NestedFreezesHoldTimeUntilTheLastOneCloses) {
    Platform::EngineHarness h;
    Platform::GameObject* first = Platform::GameObject::Create("StreakOver");
    first->AddComponent<Game::Behaviours::FreezeTimeBehaviour>();
    Platform::GameObject* second = Platform::GameObject::Create("LevelComplete");
    second->AddComponent<Game::Behaviours::FreezeTimeBehaviour>();
    h.Frames(1);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    first->SetActive(false);  // the first popup opened the second, then closed itself
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    second->SetActive(false);
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(Game::Behaviours::FreezeTimeBehaviour::ActiveCount(), 0);
}

}  // namespace
