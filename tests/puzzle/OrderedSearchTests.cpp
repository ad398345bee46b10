/*
 * Checks a resumable search that combines numbers until it meets one of two goals. Run starts a
 * search and Resume continues it after OutOfBudget; a chain of small budgets must end with the
 * same outcome, expression and result as one uninterrupted run. The remaining tests fix the search
 * order, 32-bit wrapping and the handling of very short lists.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/LevelGenerator.h"
#include "puzzle/OrderedSearch.h"

using Game::PuzzleGenerator::GeneratedLevel;
using Game::PuzzleGenerator::LevelGenerator;
using Game::PuzzleGenerator::OrderedSearch;
using Outcome = OrderedSearch::Outcome;

namespace {

// A search succeeds on either a or b; a case with a single goal stores it in both.
struct Goal {
    std::vector<int> numbers;
    int64_t a;
    int64_t b;
};

struct Answer {
    Outcome outcome;
    std::string expression;
    int32_t result;
};

// Gives the reference answer for the resumed runs. Expression and Result are read only after
// Found, so other outcomes carry an empty text and 0.
Answer Unbounded(const Goal& g) {
    OrderedSearch search;
    const Outcome o = search.Run(g.numbers.data(), static_cast<int>(g.numbers.size()), g.a, g.b);
    return {o, o == Outcome::Found ? search.Expression() : "", o == Outcome::Found ? search.Result() : 0};
}

std::vector<Goal> Goals() {
    std::vector<Goal> goals = {
        {{1, 2, 3, 4, 5, 6}, 1080, 1080},          // the largest value, early in order
        {{1, 2, 3, 4, 5, 6}, 999999, 999999},      // never met: the whole tree
        {{1, 2, 3, 4, 5, 6}, 1081 - 2, 1081 + 2},  // two goals
        {{7, 7, 7, 7}, 0, 0},
        {{100, 75, 50, 25, 9, 8}, 4, 4},
        {{2, 6}, 3, 3},
    };
    // Generated levels add goals known to be reachable, placed wherever the seed puts them in the
    // search order.
    for (const auto& [seed, difficulty] : std::vector<std::pair<int, int>>{{313, 2}, {3676, 3}, {9647, 4}}) {
        const GeneratedLevel level = LevelGenerator::GenerateLevel(seed, difficulty);
        goals.push_back({level.numbers, level.target, level.target});
    }
    return goals;
}

}  // namespace

TEST(OrderedSearch, ResumingAfterEveryBudgetEndsWhereOneUnboundedRunEnds) {
    for (const Goal& g : Goals()) {
        const Answer expected = Unbounded(g);
        for (int64_t budget : {1, 2, 5, 40, 700}) {
            SCOPED_TRACE("budget " + std::to_string(budget) + ", goal " + std::to_string(g.a));
            OrderedSearch search;
            Outcome o = search.Run(g.numbers.data(), static_cast<int>(g.numbers.size()), g.a, g.b, budget);
            // The pre-increment lets Resume run at most 99999 times, so the loop ends even if the
            // search keeps reporting OutOfBudget.
            int rounds = 0;
            while (o == Outcome::OutOfBudget && ++rounds < 100000) o = search.Resume(budget);
            ASSERT_EQ(o, expected.outcome);
            if (o == Outcome::Found) {
                EXPECT_EQ(search.Expression(), expected.expression);
                EXPECT_EQ(search.Result(), expected.result);
            }
        }
    }
}

TEST(OrderedSearch, FindsTheFirstCombinationInSearchOrder) {
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    OrderedSearch search;
    ASSERT_EQ(search.Run(numbers.data(), 6, 1080, 1080), Outcome::Found);
    // The steps give 3, 12, 30, 36 and finally 30 x 36 = 1080.
    EXPECT_EQ(search.Expression(), "1 + 2_3 x 4_5 x 6_3 x 12_30 x 36_");
    EXPECT_EQ(search.Result(), 1080);

    // Either of two goals; the first met in order wins whichever it is.
    ASSERT_EQ(search.Run(numbers.data(), 6, 1079, 21), Outcome::Found);
    // 21 is the plain sum of the six numbers and is met first, although it was passed as the
    // second goal.
    EXPECT_EQ(search.Result(), 21);
}

TEST(OrderedSearch, GoalsOutsideThirtyTwoBitsAndEmptyListsFindNothing) {
    // The first goal, 4294967294, is the unwrapped sum of the two numbers. Arithmetic is 32-bit,
    // so that goal can never be equalled; widening before the multiplication keeps the goal itself
    // from overflowing.
    const std::vector<int> numbers{INT_MAX, INT_MAX};
    OrderedSearch search;
    EXPECT_EQ(search.Run(numbers.data(), 2, int64_t{INT_MAX} * 2, int64_t{INT_MIN} - 5), Outcome::NotFound);
    // The wrapped sum is -2, a 32-bit value.
    EXPECT_EQ(search.Run(numbers.data(), 2, int64_t{INT_MAX} * 2, -2), Outcome::Found);
    EXPECT_EQ(search.Expression(), "2147483647 + 2147483647_");
    // With a count of 0 even goal 0 is not found, while a single number equal to the goal is found
    // with no steps to write.
    EXPECT_EQ(search.Run(numbers.data(), 0, 0, 0), Outcome::NotFound);
    EXPECT_EQ(search.Run(numbers.data(), 1, INT_MAX, INT_MAX), Outcome::Found);
    EXPECT_EQ(search.Expression(), "");
}
