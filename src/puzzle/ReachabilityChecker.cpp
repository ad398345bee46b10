#include "puzzle/ReachabilityChecker.h"

#include <cstddef>

#include "puzzle/Int32Math.h"

namespace Game::PuzzleGenerator {

bool ReachabilityChecker::IsReachable(int target, const std::vector<int>& numbers) {
    if (numbers.empty()) return false;
    std::vector<int> copy = numbers;
    return Dfs(copy, target);
}

bool ReachabilityChecker::Dfs(std::vector<int>& numbers, int target) {
    using namespace Int32Math;
    if (numbers.size() == 1) return numbers[0] == target;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const int b = numbers[i];
            const int c = numbers[j];
            std::vector<int> next = numbers;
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
