#include "puzzle/SolutionFinder.h"

#include <climits>
#include <cstddef>

#include "puzzle/Int32Math.h"

namespace Game::PuzzleGenerator {

namespace {

std::string Step(int left, const char* sign, int right) {
    return std::to_string(left) + " " + sign + " " + std::to_string(right) + "_";
}

int CapDistance(int64_t d) { return d > INT_MAX ? INT_MAX : static_cast<int>(d); }

}  // namespace

std::string SolutionFinder::FindBestSolution(int target, const std::vector<int>& numbers) {
    return FindBest(target, numbers).solution;
}

SolutionResult SolutionFinder::FindBest(int target, const std::vector<int>& numbers) {
    std::vector<int> copy = numbers;
    int64_t closest = NoDistance;
    std::string best;
    DfsFindSolution(copy, target, closest, best, "");
    return {best, CapDistance(closest)};
}

void SolutionFinder::DfsFindSolution(std::vector<int>& numbers, int target, int& closestDifference,
                                     std::string& bestSolution, const std::string& currentExpression) {
    int64_t closest = closestDifference;
    DfsFindSolution(numbers, target, closest, bestSolution, currentExpression);
    closestDifference = static_cast<int>(closest);  // only ever lowered, so it fits
}

void SolutionFinder::DfsFindSolution(std::vector<int>& numbers, int target, int64_t& closestDifference,
                                     std::string& bestSolution, const std::string& currentExpression) {
    using namespace Int32Math;
    if (numbers.size() == 1) {
        const int64_t distance = Distance(numbers[0], target);
        if (distance < closestDifference) {
            closestDifference = distance;
            bestSolution = currentExpression;
        }
        return;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const int b = numbers[i];
            const int c = numbers[j];
            std::vector<int> next = numbers;
            next.erase(next.begin() + static_cast<std::ptrdiff_t>(j));
            next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));

            next.push_back(Add(b, c));
            DfsFindSolution(next, target, closestDifference, bestSolution,
                            currentExpression + Step(b, "+", c));
            next.pop_back();

            next.push_back(AbsDiff(b, c));
            DfsFindSolution(next, target, closestDifference, bestSolution,
                            currentExpression + Step(b >= c ? b : c, "-", b >= c ? c : b));
            next.pop_back();

            next.push_back(Mul(b, c));
            DfsFindSolution(next, target, closestDifference, bestSolution,
                            currentExpression + Step(b, "x", c));
            next.pop_back();

            int q = 0;
            if (ExactQuotient(b, c, q)) {
                next.push_back(q);
                DfsFindSolution(next, target, closestDifference, bestSolution,
                                currentExpression + Step(b, "/", c));
                next.pop_back();
            }

            if (closestDifference == 0) return;
        }
    }
}

}  // namespace Game::PuzzleGenerator
