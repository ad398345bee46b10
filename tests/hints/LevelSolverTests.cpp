/*
 * Checks the solver that plays a level's stored solution on the board by itself. Run() takes back
 * the player's moves, blocks input and then taps tiles and operators step by step as frames
 * advance, calling its callback at the end. A step that cannot be played still ends in the
 * callback, but a new level drops the solve without it. Time moves only through the rig, so the
 * tests can stop between two taps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "hints/LevelSolverBehaviour.h"
#include "platform/log/Log.h"
#include "play/BoardRig.h"
#include "play/CountdownBehaviour.h"
#include "play/MoveCounterBehaviour.h"

namespace {

using namespace Game::Behaviours;

// The board of the first Classic level with its solver.
class LevelSolverTest : public testing::Test {
protected:
    // Each step ends with an underscore, and each later step begins with the result before it: 9 +
    // 6 = 15, 15 - 5 = 10, 10 x 4 = 40, 40 / 2 = 20, 20 + 3 = 23, the target.
    static constexpr const char* kSolution = "9 + 6_15 - 5_10 x 4_40 / 2_20 + 3_";

    LevelSolverTest() {
        solver = rig.root->AddComponent<LevelSolverBehaviour>();
        solver->_level = rig.board;
        solver->_levelInput = rig.input;
        solver->_inputBlocker = rig.blockReasons;
        // The keys must match the operator signs in the solution text, in the order of the rig's
        // operators.
        const char* signs[] = {"+", "-", "x", "/"};
        for (int i = 0; i < 4; ++i) solver->_operatorElements[signs[i]] = rig.ops[static_cast<size_t>(i)];
        rig.Start();
    }
    void Place(const std::string& solution, GameMode mode = GameMode::Classic) {
        auto data = std::make_shared<LevelData>(23, std::vector<int>{6, 2, 9, 4, 3, 5}, solution);
        data->Mode = mode;
        rig.board->Set(data, false);
    }
    std::function<void()> Counting() {
        return [this] { ++completions; };
    }
    // Counts the slots that still hold a tile; -1 marks an empty one.
    int Shown() const {
        int shown = 0;
        for (int n : rig.Numbers()) shown += n != -1;
        return shown;
    }

    PlayTest::BoardRig rig;
    LevelSolverBehaviour* solver = nullptr;
    int completions = 0;
};

TEST_F(LevelSolverTest, UndoesThePlayersMovesThenPlaysEveryStepVisiblyAndEndsOnTheTarget) {
    Place(kSolution);
    // The result lands in the second operand's slot, so the next move starts from slot 1.
    rig.Move(0, OperationMode::Add, 1);       // 6 + 2
    rig.Move(1, OperationMode::Multiply, 2);  // 8 x 9
    ASSERT_EQ(rig.input->History().size(), 2u);

    solver->Run(Counting());
    // No frame has passed since Run(), so the undo happens within the call itself.
    EXPECT_TRUE(rig.input->History().empty());
    EXPECT_EQ(rig.Numbers(), (std::vector<int>{6, 2, 9, 4, 3, 5}));
    EXPECT_TRUE(rig.blocker->ActiveSelf());
    solver->Run(Counting());  // ignored while solving

    // The board is seen in between: tiles go one by one, over many frames.
    std::set<int> counts;
    // The cap of 720 frames makes a solve that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 60 * 12 && solver->Processing(); ++frame) {
        rig.h.Frames(1);
        counts.insert(Shown());
    }
    EXPECT_FALSE(solver->Processing());
    // Every step merges two tiles into one, so five steps take six tiles down to one.
    EXPECT_EQ(counts, (std::set<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(completions, 1);
    ASSERT_NE(rig.input->SelectedDigit(), nullptr);
    EXPECT_EQ(rig.input->SelectedDigit()->Number(), 23);
    EXPECT_EQ(rig.input->GetSolutionSteps().size(), 5u);
    EXPECT_FALSE(rig.blocker->ActiveSelf());
}

TEST_F(LevelSolverTest, PacesEachStepAClickApartWithTimeForTheMerge) {
    Place("9 + 6_");
    solver->Run(Counting());
    // The times add up: nothing is selected at 0.25, slot 2 (the 9) is by 0.35, the move is made
    // by 0.95, and the end falls between 1.75 and 2.1.
    rig.h.Advance(0.25);
    EXPECT_EQ(rig.input->SelectedDigit(), nullptr) << "the first tap after a click's time";
    rig.h.Advance(0.1);
    EXPECT_EQ(rig.SelectedSlot(), 2);
    rig.h.Advance(0.6);
    EXPECT_EQ(rig.input->History().size(), 1u) << "operator, then the second operand";
    rig.h.Advance(0.8);
    EXPECT_EQ(completions, 0) << "the move's delay is a second";
    rig.h.Advance(0.35);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelSolverTest, AStepThatCannotBePlayedEndsTheSolveQuietlyAndStillCompletes) {
    // No tile shows 99 and "?" is no operator, so these fail at step 1, after 9 + 6 has been
    // played. "six" is no number and fails at step 0.
    for (const char* solution : {"9 + 6_99 - 5_", "9 + 6_15 ? 5_", "9 + six_"}) {
        SCOPED_TRACE(solution);
        Place(solution);
        completions = 0;
        Platform::LogCapture log;
        solver->Run(Counting());
        rig.h.Advance(6.0);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(solver->Processing());
        EXPECT_FALSE(rig.blocker->ActiveSelf());
        const std::string index = std::string(solution) == "9 + six_" ? "0" : "1";
        EXPECT_TRUE(log.Contains("LevelSolver failed and handled silently, StepIndex:" + index));
    }
}

TEST_F(LevelSolverTest, ANewLevelEndsTheSolveWithoutCompletingIt) {
    Place(kSolution);
    solver->Run(Counting());
    rig.h.Advance(1.0);
    Place(kSolution);
    EXPECT_FALSE(solver->Processing());
    EXPECT_FALSE(rig.blocker->ActiveSelf());
    // Long enough for any tap left over from the dropped solve to show up on the new board.
    rig.h.Advance(10.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(rig.Numbers(), (std::vector<int>{6, 2, 9, 4, 3, 5})) << "nothing is tapped on the new level";
}

TEST_F(LevelSolverTest, SwitchesTheModesLimitOffForTheSolve) {
    auto* budget = rig.root->AddComponent<MoveCounterBehaviour>();
    auto* clock = rig.root->AddComponent<CountdownBehaviour>();
    solver->_moveCounter = budget;
    solver->_countdownBehaviour = clock;
    struct Case {
        GameMode mode;
        bool budgetOn, clockOn;
    };
    for (const Case& c : {Case{GameMode::Classic, true, true}, Case{GameMode::Moves, false, true},
                          Case{GameMode::Countdown, true, false}}) {
        // The row before may have left one limit off, so both go on again before the solve.
        budget->SetEnabled(true);
        clock->SetEnabled(true);
        Place("9 + 6_", c.mode);
        solver->Run(Counting());
        EXPECT_EQ(budget->Enabled(), c.budgetOn);
        EXPECT_EQ(clock->Enabled(), c.clockOn);
        rig.h.Advance(2.0);
    }
}

}  // namespace
