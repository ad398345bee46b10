/*
 * Times the game's level generator, reachability checker and solution finder against their plain
 * counterparts in Straightforward, on the same inputs. The benchmarks come in pairs whose names
 * differ only in the ending, _Ours or _Straightforward, and each sets its item count.
 * RatioReporter collects the resulting rates while the runs are reported and, at the end, joins
 * the pairs by name to print how the two compare. Level lists are built once, on first use, and
 * shared.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "StraightforwardPuzzle.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/ReachabilityChecker.h"
#include "puzzle/SolutionFinder.h"

using namespace Game::PuzzleGenerator;

namespace {

// The Classic level set: chapters 1..200, levels 1..6, seed 1 + chapter x (level + 100)
// and the in-chapter difficulty curve at its default cap of 4.
constexpr int kChapters = 200;
// Indexed by level, which starts at 1, so entry 0 is only a filler.
constexpr int kDifficultyByLevel[7] = {0, 1, 1, 2, 2, 3, 4};

struct LevelKey {
    int seed;
    int difficulty;
};

// Builds 200 x 6 = 1,200 keys on the first call and hands out the same list from then on. Chapter
// 1, level 1 has seed 1 + 1 x 101 = 102 and difficulty 1; chapter 200, level 6 has seed 1 + 200 x
// 106 = 21201 and difficulty 4.
const std::vector<LevelKey>& ClassicLevels() {
    static const std::vector<LevelKey> levels = [] {
        std::vector<LevelKey> out;
        for (int chapter = 1; chapter <= kChapters; ++chapter)
            for (int level = 1; level <= 6; ++level)
                out.push_back({1 + chapter * (level + 100), kDifficultyByLevel[level]});
        return out;
    }();
    return levels;
}

// Both reachability benchmarks read this one list, so they are asked about identical targets and
// numbers whichever of them runs first.
const std::vector<GeneratedLevel>& ClassicGenerated() {
    static const std::vector<GeneratedLevel> generated = [] {
        std::vector<GeneratedLevel> out;
        for (const auto& key : ClassicLevels())
            out.push_back(LevelGenerator::GenerateLevel(key.seed, key.difficulty));
        return out;
    }();
    return generated;
}

// The most these six can make is (1 + 2) x 3 x 4 x 5 x 6 = 1080, far below the target of 999999,
// so a search can never end early on a hit.
const std::vector<int> kUnreachableNumbers{1, 2, 3, 4, 5, 6};
constexpr int kUnreachableTarget = 999999;
// A level-like draw whose target lies among the values it reaches but is not
// one of them (the best misses by 1): the whole tree, no bound to lean on.
const std::vector<int> kMissNumbers{50, 1, 2, 25, 5, 75};
constexpr int kMissTarget = 471;

// Items are levels, or single searches where 1 is passed. RatioReporter works from the rate this
// produces, so a benchmark that leaves the call out is missing from the ratio table.
void SetPerItem(benchmark::State& state, size_t items) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * items));
}

void BM_LevelGeneration_Ours(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& key : ClassicLevels()) {
            // An item here is two steps, making the level and finding its best solution, and the
            // twin below times the same two.
            GeneratedLevel level = LevelGenerator::GenerateLevel(key.seed, key.difficulty);
            benchmark::DoNotOptimize(SolutionFinder::FindBest(level.target, level.numbers));
        }
    }
    SetPerItem(state, ClassicLevels().size());
}

void BM_LevelGeneration_Straightforward(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& key : ClassicLevels()) {
            GeneratedLevel level = Straightforward::GenerateLevel(key.seed, key.difficulty);
            benchmark::DoNotOptimize(Straightforward::FindBestSolution(level.target, level.numbers));
        }
    }
    SetPerItem(state, ClassicLevels().size());
}

void BM_Reachability_Ours(benchmark::State& state) {
    // Fetched ahead of the loop, since the first call generates the levels and that must not be
    // timed.
    const auto& levels = ClassicGenerated();
    for (auto _ : state)
        for (const auto& level : levels)
            benchmark::DoNotOptimize(ReachabilityChecker::IsReachable(level.target, level.numbers));
    SetPerItem(state, levels.size());
}

void BM_Reachability_Straightforward(benchmark::State& state) {
    const auto& levels = ClassicGenerated();
    for (auto _ : state)
        for (const auto& level : levels)
            benchmark::DoNotOptimize(Straightforward::IsReachable(level.target, level.numbers));
    SetPerItem(state, levels.size());
}

void BM_UnreachableFullSearch_Ours(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SolutionFinder::FindBest(kUnreachableTarget, kUnreachableNumbers));
    SetPerItem(state, 1);
}

void BM_UnreachableFullSearch_Straightforward(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Straightforward::FindBestSolution(kUnreachableTarget, kUnreachableNumbers));
    SetPerItem(state, 1);
}

void BM_NearMissFullSearch_Ours(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SolutionFinder::FindBest(kMissTarget, kMissNumbers));
    SetPerItem(state, 1);
}

void BM_NearMissFullSearch_Straightforward(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Straightforward::FindBestSolution(kMissTarget, kMissNumbers));
    SetPerItem(state, 1);
}

void BM_UnreachableReachability_Ours(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReachabilityChecker::IsReachable(kUnreachableTarget, kUnreachableNumbers));
    SetPerItem(state, 1);
}

void BM_UnreachableReachability_Straightforward(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Straightforward::IsReachable(kUnreachableTarget, kUnreachableNumbers));
    SetPerItem(state, 1);
}

BENCHMARK(BM_LevelGeneration_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelGeneration_Straightforward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reachability_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reachability_Straightforward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnreachableFullSearch_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnreachableFullSearch_Straightforward)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearMissFullSearch_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearMissFullSearch_Straightforward)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnreachableReachability_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnreachableReachability_Straightforward)->Unit(benchmark::kMicrosecond);

// Prints, after the usual table, per-item times and how many times faster ours is.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Prints the usual rows first, then keeps seconds per item under the benchmark's name. A rate
    // of 400 items per second is stored as 0.0025. A later run with the same name replaces the
    // earlier value.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A failed or empty run has no usable rate, and the check below also keeps a zero rate
            // out of the division.
            if (run.error_occurred || run.iterations == 0) continue;
            const auto items = run.counters.find("items_per_second");
            if (items == run.counters.end() || items->second.value <= 0) continue;
            _perItemSeconds[run.benchmark_name()] = 1.0 / items->second.value;
        }
    }

    // Pairs can be joined only here, when both halves have been reported.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-28s %14s %18s %10s\n", "per item", "ours", "straightforward", "ratio");
        for (const auto& [name, ours] : _perItemSeconds) {
            // Starting from the _Ours half alone prints each pair once: BM_Reachability_Ours is
            // cut to BM_Reachability, which leads to BM_Reachability_Straightforward. The lookup
            // needs that exact name, so adding an Arg to a pair, which appends a suffix such as
            // /64, would drop it from the table.
            const auto cut = name.rfind("_Ours");
            if (cut == std::string::npos) continue;
            const std::string base = name.substr(0, cut);
            const auto other = _perItemSeconds.find(base + "_Straightforward");
            // The other half is absent when a command-line filter left it out.
            if (other == _perItemSeconds.end()) continue;
            // substr(3) drops the BM_ prefix, and 1e6 turns seconds into microseconds. With 2 us
            // for ours and 10 us for the other, the ratio reads 5.0x; below 1 ours is the slower.
            std::printf("%-28s %11.2f us %15.2f us %9.1fx\n", base.substr(3).c_str(), ours * 1e6,
                        other->second * 1e6, other->second / ours);
        }
    }

private:
    std::map<std::string, double> _perItemSeconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    // Passing the reporter replaces the default console one, which it extends.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
