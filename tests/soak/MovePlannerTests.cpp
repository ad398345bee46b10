/*
 * Checks the planner that plays the number puzzle by itself: reading a solver's text into moves,
 * turning a move into the next tap for the board's current selection, and planning from a board
 * towards its target. The plan test joins these pieces by replaying the planned moves through
 * NextTap on a small model of the board, so a plan counts as good when its taps really produce the
 * target.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "numora-soak/MovePlanner.h"
#include "play/TileArithmetic.h"

namespace {

using Game::Behaviours::OperationMode;
using Soak::BoardState;
using Soak::BoardTap;
using Soak::SolutionMove;

// A step is number, operator and number with single spaces, closed by an underscore. Empty text is
// a valid solution without moves, which the optional keeps apart from text that can't be read.
TEST(SoakSolutionText, ReadsStepsAndRefusesWhatIsNoSolution) {
    using Moves = std::vector<SolutionMove>;
    const struct {
        const char* text;
        std::optional<Moves> moves;
    } cases[] = {
        {"", Moves{}},
        {"9 + 6_", Moves{{9, OperationMode::Add, 6}}},
        {"9 + 6_15 - 5_10 x 4_40 / 2_", Moves{{9, OperationMode::Add, 6},
                                              {15, OperationMode::Substract, 5},
                                              {10, OperationMode::Multiply, 4},
                                              {40, OperationMode::Divide, 2}}},
        {"9 + 6", std::nullopt},   // no closing mark
        {"9 ? 6_", std::nullopt},  // no such operator
        {"9 +6_", std::nullopt},   // not the solver's spacing
        {"nine + 6_", std::nullopt},
        {"9 + 6__", std::nullopt},  // an empty step
    };
    for (const auto& c : cases) EXPECT_EQ(Soak::ParseSolution(c.text), c.moves) << c.text;
}

TEST(SoakNextTap, TapsTowardsTheMoveWithoutMakingAnother) {
    // The number 9 stands at slots 2 and 5, 3 at slot 4 and 6 at slot 0 alone, and slot 3 is
    // empty. The slot numbers expected below refer to this list.
    const std::vector<std::optional<int>> slots{6, 2, 9, std::nullopt, 3, 9};
    const SolutionMove nineTimesThree{9, OperationMode::Multiply, 3};
    // A selected slot of -1 means none. With tile 0 armed, tapping a 9 would merge 6 + 9, so the
    // expected tap is tile 0 again to let go. 6 + 6 has no tap because the one 6 can't be both
    // numbers.
    const struct {
        const char* what;
        int selected;
        std::optional<OperationMode> chosen;
        SolutionMove move;
        std::optional<BoardTap> tap;
    } cases[] = {
        {"nothing selected: a's tile", -1, std::nullopt, nineTimesThree, BoardTap::Tile(2)},
        {"a selected: the operator", 2, std::nullopt, nineTimesThree,
         BoardTap::Operator(OperationMode::Multiply)},
        {"a selected, operator chosen: b", 2, OperationMode::Multiply, nineTimesThree, BoardTap::Tile(4)},
        {"another operator chosen: the right one", 2, OperationMode::Add, nineTimesThree,
         BoardTap::Operator(OperationMode::Multiply)},
        {"the other 9 selected serves as a", 5, OperationMode::Multiply, nineTimesThree, BoardTap::Tile(4)},
        {"another tile selected: a's tile", 0, std::nullopt, nineTimesThree, BoardTap::Tile(2)},
        {"another tile armed: let go of it first", 0, OperationMode::Add, nineTimesThree, BoardTap::Tile(0)},
        {"equal numbers: b is the other tile",
         2,
         OperationMode::Add,
         {9, OperationMode::Add, 9},
         BoardTap::Tile(5)},
        {"a merged away: nothing", -1, std::nullopt, {4, OperationMode::Add, 2}, std::nullopt},
        {"b only in a's tile: nothing", -1, std::nullopt, {6, OperationMode::Add, 6}, std::nullopt},
    };
    for (const auto& c : cases) {
        const BoardState board{23, slots, c.selected, c.chosen};
        EXPECT_EQ(Soak::NextTap(board, c.move), c.tap) << c.what;
    }
}

// Plays a plan's taps on a model of the board's selection rules until the
// plan is done; the last number is what the plan reaches.
std::vector<int> Play(BoardState board, const std::vector<SolutionMove>& moves) {
    for (const SolutionMove& move : moves) {
        // Four taps cover the longest way to a merge: let go of a wrongly armed tile, then the
        // first number, the operator and the second number.
        for (int taps = 0; taps < 4; ++taps) {
            const auto tap = Soak::NextTap(board, move);
            // An empty result means the plan got stuck, and the caller asserts against it; a
            // refused calculation further down ends the same way.
            if (!tap) return {};
            if (tap->kind == BoardTap::Kind::Operator) {
                board.chosen = tap->op;
            } else if (board.selected == tap->slot) {
                // Tapping the selected tile again drops the selection and the operator together.
                board.selected = -1;
                board.chosen.reset();
            } else if (board.selected >= 0 && board.chosen) {
                // The selected tile is the left operand and the tapped one the right, which
                // matters for subtraction and division.
                const auto result = Game::Behaviours::TileArithmetic::Apply(
                    *board.chosen, *board.slots[board.selected], *board.slots[tap->slot]);
                if (!result) return {};
                board.slots[board.selected].reset();
                board.slots[tap->slot] = *result;
                // The result lies on the tapped tile and stays selected without an operator, so
                // the next move starts from that state. The break then ends the taps for this
                // move.
                board.selected = tap->slot;
                board.chosen.reset();
                break;
            } else {
                // With no tile armed, a tap on another tile just moves the selection there.
                board.selected = tap->slot;
            }
        }
    }
    return board.Numbers();
}

TEST(SoakPlan, ReachesTheTargetWhenTheNumbersCanAndSaysHowFarWhenNot) {
    const BoardState reachable{23, {6, 2, 9, 4, 3, 5}, -1, std::nullopt};
    const Soak::SolutionPlan plan = Soak::PlanFrom(reachable);
    EXPECT_EQ(plan.distance, 0);
    const std::vector<int> left = Play(reachable, plan.moves);
    ASSERT_FALSE(left.empty());
    // Searches all the numbers left, because a plan needn't use up every tile to reach 23.
    EXPECT_NE(std::find(left.begin(), left.end(), 23), left.end());

    const BoardState far{100, {1, 2}, -1, std::nullopt};
    // The closest result from 1 and 2 is 1 + 2 = 3, and 100 - 3 = 97.
    EXPECT_EQ(Soak::PlanFrom(far).distance, 97);
    const BoardState alone{23, {std::nullopt, 7}, 1, std::nullopt};
    EXPECT_TRUE(Soak::PlanFrom(alone).moves.empty());
    // A single tile has nothing to merge with, so the plan is empty and the distance is 23 - 7 =
    // 16.
    EXPECT_EQ(Soak::PlanFrom(alone).distance, 16);
}

}  // namespace
