#include "puzzle/SolutionFinder.h"

#include <climits>
#include <cstddef>

#include "puzzle/Int32Math.h"
#include "puzzle/OrderedSearch.h"
#include "puzzle/SubsetOracle.h"

namespace Game::PuzzleGenerator {

namespace {

// The expression so far followed by one step "left sign right_".
std::string Extended(const std::string& expression, int left, char sign, int right) {
    std::string out;
    out.reserve(expression.size() + 26);
    out += expression;
    out += std::to_string(left);
    out += ' ';
    out += sign;
    out += ' ';
    out += std::to_string(right);
    out += '_';
    return out;
}

int CapDistance(int64_t d) {
    return d > INT_MAX ? INT_MAX : static_cast<int>(d);
}

// Exact hits of generated levels come early; past this many states the subset
// oracle settles whether one exists and how near the best combination gets.
constexpr int64_t kSearchBudget = 3000;

}  // namespace

std::string SolutionFinder::FindBestSolution(int target, const std::vector<int>& numbers) {
    return FindBest(target, numbers).solution;
}

// The plain search keeps the first combination, in search order, at the least
// distance there is: an exact hit ends it, and later ties never replace it. So
// once that least distance d is known, the first combination giving target - d
// or target + d is the answer, and the ordered search stops right there.
SolutionResult SolutionFinder::FindBest(int target, const std::vector<int>& numbers) {
    const int count = static_cast<int>(numbers.size());
    if (count == 0) return {"", INT_MAX};
    if (count == 1) return {"", CapDistance(Int32Math::Distance(numbers[0], target))};
    if (count > OrderedSearch::MaxNumbers) {
        std::vector<int> copy = numbers;
        int64_t closest = NoDistance;
        std::string best;
        DfsFindSolution(copy, target, closest, best, "");
        return {best, CapDistance(closest)};
    }
    OrderedSearch& search = OrderedSearch::ForThisThread();
    auto outcome = search.Run(numbers.data(), count, target, target, kSearchBudget);
    if (outcome == OrderedSearch::Outcome::Found) return {search.Expression(), 0};

    SubsetOracle& oracle = SubsetOracle::ForThisThread();
    oracle.Reset(numbers.data(), count);
    if (outcome == OrderedSearch::Outcome::OutOfBudget && oracle.Reaches(target)) {
        if (search.Resume() == OrderedSearch::Outcome::Found) return {search.Expression(), 0};
    } else {
        const int64_t distance = oracle.MinDistance(target);
        outcome = search.Run(numbers.data(), count, static_cast<int64_t>(target) - distance,
                             static_cast<int64_t>(target) + distance);
        if (outcome == OrderedSearch::Outcome::Found) return {search.Expression(), CapDistance(distance)};
    }
    // The oracle's answers are those of some combination, so the search always
    // finds it; should the two ever disagree, the plain search still decides.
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
                            Extended(currentExpression, b, '+', c));
            next.pop_back();

            next.push_back(AbsDiff(b, c));
            DfsFindSolution(next, target, closestDifference, bestSolution,
                            Extended(currentExpression, b >= c ? b : c, '-', b >= c ? c : b));
            next.pop_back();

            next.push_back(Mul(b, c));
            DfsFindSolution(next, target, closestDifference, bestSolution,
                            Extended(currentExpression, b, 'x', c));
            next.pop_back();

            int q = 0;
            if (ExactQuotient(b, c, q)) {
                next.push_back(q);
                DfsFindSolution(next, target, closestDifference, bestSolution,
                                Extended(currentExpression, b, '/', c));
                next.pop_back();
            }

            if (closestDifference == 0) return;
        }
    }
}

}  // namespace Game::PuzzleGenerator
