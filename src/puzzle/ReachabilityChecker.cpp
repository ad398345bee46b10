/*
 * Decides whether a list of numbers can be combined into a target, trying the cheapest method
 * first. Lists the ordered search can hold go to this thread's search under a state budget, and
 * only a run that exhausts it is passed on to the subset oracle. Longer lists use the plain
 * recursion instead.
 */
#include "puzzle/ReachabilityChecker.h"

#include <cstddef>

#include "puzzle/Int32Math.h"
#include "puzzle/OrderedSearch.h"
#include "puzzle/SubsetOracle.h"

namespace Game::PuzzleGenerator {

namespace {
// Most reachable draws hit within this many states; past it the subset oracle
// settles the question instead of the rest of the tree.
constexpr int64_t kSearchBudget = 3000;
}  // namespace

bool ReachabilityChecker::IsReachable(int target, const std::vector<int>& numbers) {
    if (numbers.empty()) return false;
    const int count = static_cast<int>(numbers.size());
    if (count > OrderedSearch::MaxNumbers) {
        std::vector<int> copy = numbers;
        return Dfs(copy, target);
    }
    OrderedSearch& search = OrderedSearch::ForThisThread();
    switch (search.Run(numbers.data(), count, target, target, kSearchBudget)) {
        case OrderedSearch::Outcome::Found:
            return true;
        case OrderedSearch::Outcome::NotFound:
            return false;
        case OrderedSearch::Outcome::OutOfBudget:
            break;
    }
    SubsetOracle& oracle = SubsetOracle::ForThisThread();
    // The oracle is shared by the whole thread, so it must forget the previous list before it is
    // asked about this one.
    oracle.Reset(numbers.data(), count);
    if (!oracle.Reaches(target)) return false;
    // A generated level asks for its solution next: finishing the search now
    // leaves that answer ready.
    search.Resume();
    return true;
}

// Each level swaps two numbers for one result put at the end: from {2, 3, 4}, the pair 2 and 3
// gives {4, 5}, {4, 1} and {4, 6}.
bool ReachabilityChecker::Dfs(std::vector<int>& numbers, int target) {
    using namespace Int32Math;
    if (numbers.size() == 1) return numbers[0] == target;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const int b = numbers[i];
            const int c = numbers[j];
            std::vector<int> next = numbers;
            // The higher index goes first; erasing i first would shift the element at j.
            next.erase(next.begin() + static_cast<std::ptrdiff_t>(j));
            next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));

            next.push_back(Add(b, c));
            if (Dfs(next, target)) return true;
            next.pop_back();

            next.push_back(AbsDiff(b, c));
            if (Dfs(next, target)) return true;
            next.pop_back();

            next.push_back(Mul(b, c));
            if (Dfs(next, target)) return true;
            next.pop_back();

            int q = 0;
            // Only the earlier number is divided by the later one, so list order matters.
            if (ExactQuotient(b, c, q)) {
                next.push_back(q);
                if (Dfs(next, target)) return true;
                next.pop_back();
            }
        }
    }
    return false;
}

}  // namespace Game::PuzzleGenerator
