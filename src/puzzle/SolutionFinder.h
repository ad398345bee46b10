#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game::PuzzleGenerator {

struct SolutionResult {
    // Steps "b op c_" of the first full combination, in search order, nearest the
    // target; empty when there is no step (fewer than two numbers).
    std::string solution;
    // |result - target| of that combination, capped at INT_MAX; for one number,
    // its own distance; INT_MAX for no numbers.
    int distance;
};

class SolutionFinder {
public:
    // The first full combination, in search order, nearest the target: the
    // first exact one when there is one. Exactly what the plain search below
    // returns from a distance to beat above every possible one (NoDistance).
    static std::string FindBestSolution(int target, const std::vector<int>& numbers);
    static SolutionResult FindBest(int target, const std::vector<int>& numbers);

    // The plain ordered search (a list copy per pair, the expression built at
    // every step): the reference every faster path must agree with.
    // closestDifference is the distance to beat (strictly); it and bestSolution
    // are updated in place. Distances are exact (up to 2^32 - 1), so a
    // combination is only taken when it is nearer than the starting value.
    static void DfsFindSolution(std::vector<int>& numbers, int target, int64_t& closestDifference,
                                std::string& bestSolution, const std::string& currentExpression);
    // The same with a 32-bit distance to beat: combinations 2147483647 or more
    // away from the target never count.
    static void DfsFindSolution(std::vector<int>& numbers, int target, int& closestDifference,
                                std::string& bestSolution, const std::string& currentExpression);

    // Larger than any distance between two 32-bit ints: the first combination
    // always counts.
    static constexpr int64_t NoDistance = int64_t{1} << 32;
};

}  // namespace Game::PuzzleGenerator
