/*
 * Solves a board by one of two routes. Solve checks its input and asks StaysIn32Bits: a board that
 * cannot pass INT_MAX goes to the game's finder and checker, any other to Search, which counts in
 * 64 bits and drops steps that leave the range. A Search serves one board: Visit records the best
 * steps, then Result turns them into an Answer.
 */
#include "CheckedSolver.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "puzzle/ReachabilityChecker.h"
#include "puzzle/SolutionFinder.h"

namespace LevelToolSolver {

namespace {

constexpr int kMostNumbers = 6;

struct Step {
    int64_t left;
    char sign;
    int64_t right;
};

// The game's ordered search (pairs i < j, the rest in order and the result
// last; +, |-|, x, exact /), keeping the first combination nearest the target
// and stopping at an exact one.
class Search {
public:
    explicit Search(int64_t target) : _target(target) {}

    // Needs count of at least 1 and the first `depth` steps already in _steps. Subtraction always
    // stays in range, so a move exists for every pair and some single number is always reached,
    // which sets _closest.
    void Visit(const int64_t* items, int count, int depth) {
        if (count == 1) {
            const int64_t distance = items[0] > _target ? items[0] - _target : _target - items[0];
            // Strictly less, so of two equally near results the earlier one stays.
            if (distance < _closest) {
                _closest = distance;
                _best.assign(_steps, _steps + depth);
            }
            return;
        }
        int64_t next[kMostNumbers];
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                int k = 0;
                for (int m = 0; m < count; ++m)
                    if (m != i && m != j) next[k++] = items[m];
                const int64_t b = items[i];
                const int64_t c = items[j];
                const Step steps[] = {
                    {b, '+', c}, {std::max(b, c), '-', std::min(b, c)}, {b, 'x', c}, {b, '/', c}};
                // -1 marks a division that is no move: 6, 3 gives 2, but 3, 6 gives -1. Testing c
                // first avoids dividing by zero.
                const int64_t results[] = {b + c, std::max(b, c) - std::min(b, c), b * c,
                                           c != 0 && b % c == 0 ? b / c : -1};
                for (int op = 0; op < 4; ++op) {
                    // Every value is 0 to INT_MAX, so products of two fit in 64 bits.
                    if (results[op] < 0 || results[op] > INT_MAX) continue;
                    next[k] = results[op];
                    _steps[depth] = steps[op];
                    Visit(next, count - 1, depth + 1);
                    if (_closest == 0) return;
                }
            }
        }
    }

    Answer Result() const {
        Answer answer;
        // For target 14 and 3, 4, 2 the search stops at "3 + 4_2 x 7_", since 7 went to the end of
        // the list. A single number needs no step and leaves the text empty.
        for (const Step& s : _best)
            answer.solution += std::to_string(s.left) + ' ' + s.sign + ' ' + std::to_string(s.right) + '_';
        answer.distance = static_cast<int>(_closest);  // numbers and target are 1..INT_MAX
        answer.reachable = _closest == 0;
        return answer;
    }

private:
    int64_t _target;
    int64_t _closest = INT64_MAX;
    Step _steps[kMostNumbers];
    std::vector<Step> _best;
};

// Every value a board can make is at most prod(n + 1) - 1.
bool StaysIn32Bits(const std::vector<int>& numbers) {
    int64_t bound = 1;
    for (int n : numbers) {
        // Returning as soon as the bound is passed keeps both factors at 2^31 or less, so this
        // product fits in 64 bits.
        bound *= int64_t{n} + 1;
        if (bound - 1 > INT_MAX) return false;
    }
    return true;
}

}  // namespace

Answer Solve(int target, const std::vector<int>& numbers) {
    // The size limit also protects the fixed arrays of Search.
    if (numbers.empty() || numbers.size() > kMostNumbers || target < 1 ||
        std::any_of(numbers.begin(), numbers.end(), [](int n) { return n < 1; }))
        throw std::invalid_argument("a board is a target and 1 to 6 numbers, all at least 1");
    if (StaysIn32Bits(numbers)) {
        using namespace Game::PuzzleGenerator;
        const SolutionResult best = SolutionFinder::FindBest(target, numbers);
        return {best.solution, best.distance, ReachabilityChecker::IsReachable(target, numbers)};
    }
    int64_t items[kMostNumbers];
    std::copy(numbers.begin(), numbers.end(), items);
    Search search(target);
    search.Visit(items, static_cast<int>(numbers.size()), 0);
    return search.Result();
}

}  // namespace LevelToolSolver
