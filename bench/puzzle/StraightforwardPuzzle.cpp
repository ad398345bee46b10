/*
 * Solves number puzzles by brute force: take a pair out of the list, put the result of one
 * operation back, and recurse until a single value is left, so every number has to be used. Dfs
 * only answers whether the target can be hit, while DfsFindSolution also keeps the steps of the
 * closest result. GenerateLevel draws a target from a seed and reshuffles its pool until Dfs
 * accepts six numbers for it.
 */
#include "StraightforwardPuzzle.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "framework/extensions/ListExtensions.h"
#include "puzzle/SeededRandom.h"

namespace Straightforward {

namespace {

// Wrapping 32-bit operations (the inputs timed here never overflow; this keeps
// the yardstick free of undefined behaviour all the same).
int Add(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
int Sub(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
int Mul(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}
bool Divides(int b, int c) {
    // The order of the tests matters: zero and INT_MIN / -1 are ruled out before the division that
    // they would make undefined. The product check then accepts exact quotients only: 8 and 2
    // pass, but 7 / 2 = 3 and 3 x 2 = 6, so 7 and 2 do not.
    return c != 0 && !(b == INT_MIN && c == -1) && (b / c) * c == b;
}

std::vector<int> WithoutPair(const std::vector<int>& numbers, size_t i, size_t j) {
    std::vector<int> next(numbers);
    // Needs i < j. Erasing the later element first leaves position i valid: {5, 7, 9} with 0 and 2
    // becomes {7}.
    next.erase(next.begin() + static_cast<long>(j));
    next.erase(next.begin() + static_cast<long>(i));
    return next;
}

}  // namespace

// Stops at the first hit. An empty list skips the loops and gives false. Results go to the end of
// the list and are popped again, so one copy per pair serves all its operations.
bool Dfs(std::vector<int>& numbers, int target) {
    if (numbers.size() == 1) return numbers[0] == target;
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (size_t j = i + 1; j < numbers.size(); ++j) {
            const int b = numbers[i];
            const int c = numbers[j];
            std::vector<int> next = WithoutPair(numbers, i, j);
            // The smaller is taken from the larger, so 3 and 8 give 11, 5 and 24.
            const int results[3] = {Add(b, c), b >= c ? Sub(b, c) : Sub(c, b), Mul(b, c)};
            for (int r : results) {
                next.push_back(r);
                if (Dfs(next, target)) return true;
                next.pop_back();
            }
            if (Divides(b, c)) {
                next.push_back(b / c);
                if (Dfs(next, target)) return true;
                next.pop_back();
            }
        }
    }
    return false;
}

bool IsReachable(int target, const std::vector<int>& numbers) {
    if (numbers.empty()) return false;
    // Dfs takes a mutable reference, so it gets a copy of the caller's list.
    std::vector<int> copy(numbers);
    return Dfs(copy, target);
}

void DfsFindSolution(std::vector<int>& numbers, int target, int& closestDifference, std::string& bestSolution,
                     const std::string& currentExpression) {
    if (numbers.size() == 1) {
        // The subtraction is done in 64 bits because two ints can lie further apart than an int
        // can hold. Such a distance fails the test below, so the cast back to int loses nothing.
        const long long d = std::llabs(static_cast<long long>(numbers[0]) - target);
        // Strictly less, so among equally close results the first one found stays.
        if (d < closestDifference) {
            closestDifference = static_cast<int>(d);
            bestSolution = currentExpression;
        }
        return;
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (size_t j = i + 1; j < numbers.size(); ++j) {
            const int b = numbers[i];
            const int c = numbers[j];
            std::vector<int> next = WithoutPair(numbers, i, j);

            // Each step is appended as text ended by an underscore. From {50, 7, 3}, multiplying
            // the first pair leaves {3, 350}, and subtracting then gives 347 with the expression
            // "50 x 7_350 - 3_".
            next.push_back(Add(b, c));
            DfsFindSolution(next, target, closestDifference, bestSolution,
                            currentExpression + std::to_string(b) + " + " + std::to_string(c) + "_");
            next.pop_back();

            next.push_back(b >= c ? Sub(b, c) : Sub(c, b));
            DfsFindSolution(next, target, closestDifference, bestSolution,
                            currentExpression + std::to_string(std::max(b, c)) + " - " +
                                std::to_string(std::min(b, c)) + "_");
            next.pop_back();

            next.push_back(Mul(b, c));
            DfsFindSolution(next, target, closestDifference, bestSolution,
                            currentExpression + std::to_string(b) + " x " + std::to_string(c) + "_");
            next.pop_back();

            if (Divides(b, c)) {
                next.push_back(b / c);
                DfsFindSolution(next, target, closestDifference, bestSolution,
                                currentExpression + std::to_string(b) + " / " + std::to_string(c) + "_");
                next.pop_back();
            }
            // An exact hit ends the search at every level on the way up. It is tested once per
            // pair, after all the operations of that pair.
            if (closestDifference == 0) return;
        }
    }
}

// A list with one number gives an empty string, as no step was needed, and so does an empty list.
std::string FindBestSolution(int target, const std::vector<int>& numbers) {
    std::vector<int> copy(numbers);
    int closest = INT_MAX;
    std::string best;
    DfsFindSolution(copy, target, closest, best, "");
    return best;
}

Game::PuzzleGenerator::GeneratedLevel GenerateLevel(int seed, int difficulty, int generationArray) {
    if (difficulty < 1 || difficulty > 6) throw std::invalid_argument("Difficulty must be between 1 and 6");
    // Zero picks the first pool and any other value the second. Neither holds a duplicate, so the
    // six numbers drawn are all different.
    std::vector<int> pool = generationArray == 0
                                ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 25, 50, 75, 100}
                                : std::vector<int>{2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14, 15,
                                                   16, 20, 21, 22, 24, 25, 35, 36, 42, 50, 75};
    // Row 0 is a filler, since difficulty starts at 1.
    static const int kRanges[7][2] = {{0, 0},     {20, 100},  {101, 150}, {151, 200},
                                      {201, 300}, {301, 400}, {401, 500}};
    Game::PuzzleGenerator::SeededRandom rand(seed);
    const int target = rand.Next(kRanges[difficulty][0], kRanges[difficulty][1] + 1);
    // The target stays fixed while the pool is shuffled on from its last order with the same
    // generator. The level for a seed therefore depends on the exact sequence of draws: an extra
    // one anywhere changes it.
    while (true) {
        Essentials::Extensions::ListExtensions::Shuffle(pool, rand);
        std::vector<int> candidate(pool.begin(), pool.begin() + 6);
        // A target that is itself one of the six is rejected. Only difficulty 1, with targets of
        // 20 to 100, can meet this, as no pool value exceeds 100.
        if (std::find(candidate.begin(), candidate.end(), target) != candidate.end()) continue;
        if (IsReachable(target, candidate)) return {target, candidate};
    }
}

}  // namespace Straightforward
