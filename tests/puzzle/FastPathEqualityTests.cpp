/*
 * Checks that the fast puzzle routines give exactly the answers of a plain depth-first search:
 * whether a target can be reached, the best solution text and its distance. Each test builds a
 * batch of inputs and hands it to RunAll, which passes them one by one to MatchesPlainSearch,
 * where PlainSearch supplies the expected values. The random inputs come from a fixed seed, so a
 * failing batch can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/LevelGenerator.h"
#include "puzzle/ReachabilityChecker.h"
#include "puzzle/SolutionFinder.h"
#include "puzzle/SubsetOracle.h"

using namespace Game::PuzzleGenerator;

namespace {

struct Input {
    int target;
    std::vector<int> numbers;
};

struct Reference {
    bool reachable;
    std::string solution;
    int64_t distance;
};

// Each search gets a fresh copy, so nothing the first does to the vector reaches the second. An
// empty list counts as unreachable without searching. Distance and solution are filled in by
// reference, starting from NoDistance and an empty text.
Reference PlainSearch(const Input& in) {
    std::vector<int> copy = in.numbers;
    Reference ref{!in.numbers.empty() && ReachabilityChecker::Dfs(copy, in.target), "",
                  SolutionFinder::NoDistance};
    copy = in.numbers;
    SolutionFinder::DfsFindSolution(copy, in.target, ref.distance, ref.solution, "");
    return ref;
}

std::string Describe(const Input& in) {
    std::string s = "target ";
    s += std::to_string(in.target);
    s += " numbers";
    for (int n : in.numbers) {
        s += ' ';
        s += std::to_string(n);
    }
    return s;
}

// Checks every fast answer against the plain searches; returns false on the first mismatch.
bool MatchesPlainSearch(const Input& in) {
    SCOPED_TRACE(Describe(in));
    const Reference ref = PlainSearch(in);
    bool ok = true;
    // Comparisons are made twice: the expectations print the details, while this flag lets the
    // caller count mismatching inputs.
    auto check = [&](bool same) { ok = ok && same; };

    // The solution first, on its own; then reachability, whose search the
    // solution can reuse when asked again.
    const SolutionResult best = SolutionFinder::FindBest(in.target, in.numbers);
    // The plain distance has 64 bits but the result holds an int, so larger values are expected to
    // stop at INT_MAX: 4294967295 becomes 2147483647.
    const int cappedDistance = ref.distance > INT_MAX ? INT_MAX : static_cast<int>(ref.distance);
    check(best.solution == ref.solution && best.distance == cappedDistance);
    EXPECT_EQ(best.solution, ref.solution);
    EXPECT_EQ(best.distance, cappedDistance);
    const bool reachable = ReachabilityChecker::IsReachable(in.target, in.numbers);
    check(reachable == ref.reachable);
    EXPECT_EQ(reachable, ref.reachable);
    const std::string again = SolutionFinder::FindBestSolution(in.target, in.numbers);
    check(again == ref.solution);
    EXPECT_EQ(again, ref.solution);

    if (!in.numbers.empty()) {
        // The oracle on its own, whatever the searches would have decided without it.
        SubsetOracle& oracle = SubsetOracle::ForThisThread();
        oracle.Reset(in.numbers.data(), static_cast<int>(in.numbers.size()));
        const bool reaches = oracle.Reaches(in.target);
        // Reset again so that this query starts from the numbers alone and cannot lean on what the
        // previous one worked out.
        oracle.Reset(in.numbers.data(), static_cast<int>(in.numbers.size()));
        const int64_t nearest = oracle.MinDistance(in.target);
        check(reaches == ref.reachable && nearest == ref.distance);
        EXPECT_EQ(reaches, ref.reachable);
        EXPECT_EQ(nearest, ref.distance);
    }
    return ok;
}

// Scales the randomized runs for a deeper check (NUMORA_PUZZLE_SCALE=10 ...).
int Scale() {
    const char* s = std::getenv("NUMORA_PUZZLE_SCALE");
    const int v = s ? std::atoi(s) : 1;
    // Text that is not a number parses as 0, and zero or less falls back to 1, so a bad setting
    // cannot empty the batches.
    return v > 0 ? v : 1;
}

class FastPath : public ::testing::Test {
protected:
    // Each test gets a new fixture and so starts from this seed. An extra draw shifts the inputs
    // after it, and another standard library may turn the same bits into different values.
    std::mt19937 rng{20240611};

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    int Any() { return static_cast<int>(rng()); }

    // A value some random full combination of numbers gives (so that hits are common).
    int SomeResult(std::vector<int> numbers) {
        while (numbers.size() > 1) {
            const int i = Uniform(0, static_cast<int>(numbers.size()) - 1);
            // Drawn from one value fewer and then moved past i, so the two indexes differ with
            // equal chances: with four numbers and i = 1, draws 0, 1, 2 become 0, 2, 3.
            int j = Uniform(0, static_cast<int>(numbers.size()) - 2);
            if (j >= i) ++j;
            // 64 bits hold any product of two ints, and also INT_MIN / -1, which would overflow an
            // int.
            const int64_t b = numbers[i], c = numbers[j];
            int64_t r = 0;
            switch (Uniform(0, 3)) {
                case 0:
                    r = b + c;
                    break;
                case 1:
                    r = b > c ? b - c : c - b;
                    break;
                case 2:
                    r = b * c;
                    break;
                default:
                    r = (c != 0 && b % c == 0) ? b / c : b + c;
                    break;
            }
            // The higher index goes first; erasing the lower one would shift the other out of
            // place.
            numbers.erase(numbers.begin() + std::max(i, j));
            numbers.erase(numbers.begin() + std::min(i, j));
            // Keeps the low 32 bits, so results wrap: 65536 * 65536 becomes 0.
            numbers.push_back(static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(r))));
        }
        return numbers.empty() ? 0 : numbers[0];
    }

    // A mismatch does not stop the batch at once, so several bad inputs can be compared, but the
    // fifth one does.
    void RunAll(const std::vector<Input>& inputs) {
        int failures = 0;
        for (const Input& in : inputs)
            if (!MatchesPlainSearch(in) && ++failures >= 5) FAIL() << "stopping after 5 mismatching inputs";
    }
};

}  // namespace

TEST_F(FastPath, GameNumbersReachableOrNotMatchThePlainSearch) {
    std::vector<Input> inputs;
    for (int pool : {0, 1}) {
        std::vector<int> numbers = LevelGenerator::NumberPool(pool);
        for (int k = 0; k < 40 * Scale(); ++k) {
            std::shuffle(numbers.begin(), numbers.end(), rng);
            // A quarter of the picks have six numbers and a quarter five. The pool is shuffled and
            // cut, so no pool entry is used twice in a pick.
            const int size = k % 4 == 0 ? 6 : k % 4 == 1 ? 5 : Uniform(2, 4);
            std::vector<int> pick(numbers.begin(), numbers.begin() + size);
            // Mostly level-like targets; now and then one far beyond what they reach.
            const int target = k % 10 == 9 ? Uniform(5000, 2000000) : Uniform(0, 1000);
            inputs.push_back({target, pick});
        }
    }
    // Levels whose first solution comes late in search order.
    for (const auto& [seed, difficulty] : std::vector<std::pair<int, int>>{{313, 2}, {3676, 3}, {9647, 4}}) {
        const GeneratedLevel level = LevelGenerator::GenerateLevel(seed, difficulty);
        inputs.push_back({level.target, level.numbers});
    }
    // Adds a far target for six numbers. The loop never makes one, since a k ending in 9 is odd
    // and six-number picks need a multiple of 4.
    inputs.push_back({999999, {1, 2, 3, 4, 5, 6}});
    RunAll(inputs);
}

TEST_F(FastPath, SmallNumbersWithDuplicatesNegativesAndZerosMatchThePlainSearch) {
    std::vector<Input> inputs;
    for (int k = 0; k < 1500 * Scale(); ++k) {
        // Six-number inputs are rare, as the plain search grows steeply with size. Their k is even
        // and divisible by 3, so they draw from 0 to 2 and must contain duplicates.
        const int size = k % 150 == 0 ? 6 : k % 8 == 0 ? 5 : Uniform(0, 4);
        std::vector<int> numbers;
        const int spread = k % 3 == 0 ? 2 : 12;
        for (int i = 0; i < size; ++i) numbers.push_back(Uniform(k % 2 ? -spread : 0, spread));
        // Odd rounds aim at a value the numbers can give, even rounds at any nearby one, so hits
        // and misses both occur.
        const int target = k % 2 ? SomeResult(numbers) : Uniform(-60, 200);
        inputs.push_back({target, numbers});
    }
    RunAll(inputs);
}

TEST_F(FastPath, WrappingAndExtremeNumbersMatchThePlainSearch) {
    // Chosen around the 32-bit limits: 46341 is the smallest positive int whose square exceeds
    // INT_MAX, and INT_MIN has no positive counterpart.
    const std::vector<int> extremes = {INT_MIN, INT_MAX, INT_MIN + 1, -1,    0,      1,
                                       2,       65536,   -65536,      46341, -46341, 1 << 30,
                                       3 << 20, 1024,    40000,       77777, -99999};
    std::vector<Input> inputs;
    for (int k = 0; k < 1200 * Scale(); ++k) {
        const int size = k % 150 == 0 ? 6 : k % 8 == 0 ? 5 : Uniform(1, 4);
        std::vector<int> numbers;
        for (int i = 0; i < size; ++i) {
            switch (Uniform(0, 2)) {
                case 0:
                    numbers.push_back(extremes[Uniform(0, static_cast<int>(extremes.size()) - 1)]);
                    break;
                case 1:
                    numbers.push_back(Any());
                    break;
                default:
                    numbers.push_back(Uniform(-300, 300));
                    break;
            }
        }
        int target = 0;
        // Six-number inputs have a k divisible by 3, so they take their target from SomeResult.
        switch (k % 3) {
            case 0:
                target = SomeResult(numbers);
                break;
            case 1:
                target = Any();
                break;
            default:
                target = extremes[Uniform(0, static_cast<int>(extremes.size()) - 1)];
                break;
        }
        inputs.push_back({target, numbers});
    }
    RunAll(inputs);
}
