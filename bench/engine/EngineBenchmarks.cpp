// Frame-loop costs on a manual clock. One iteration is one frame, so Time is ns per frame; every
// heap allocation is counted through a replaced global operator new, and "allocs/frame" shows
// whether the steady state allocates.
#include <benchmark/benchmark.h>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;

struct Ticker : Component {
    int frames = 0;
    void Update() override { ++frames; }
};

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// Frames of an engine with nothing in it: the fixed cost of the loop.
void BM_EmptyFrames(benchmark::State& state) {
    EngineHarness h;
    h.Frames(3);
    const long long before = BenchSupport::Allocations();
    for (auto _ : state) h.Frames(1);
    Report(state, BenchSupport::Allocations() - before);
}
BENCHMARK(BM_EmptyFrames)->Iterations(100000);

// A frame while 1,000 routines wait on a far-off scaled time.
void BM_WaitingRoutines(benchmark::State& state) {
    EngineHarness h;
    auto* host = GameObject::Create("Host")->AddComponent<Ticker>();
    auto waiter = []() -> Routine { co_await WaitForSeconds(1e9); };
    for (int i = 0; i < 1000; ++i) host->StartRoutine(waiter());
    h.Frames(3);
    const long long before = BenchSupport::Allocations();
    for (auto _ : state) h.Frames(1);
    Report(state, BenchSupport::Allocations() - before);
    state.counters["routines"] = static_cast<double>(h.engine.RunningRoutineCount());
}
BENCHMARK(BM_WaitingRoutines)->Iterations(20000);

// A frame with 1,000 active components that each have an Update.
void BM_UpdatingComponents(benchmark::State& state) {
    EngineHarness h;
    for (int i = 0; i < 1000; ++i) GameObject::Create("Tick")->AddComponent<Ticker>();
    h.Frames(3);
    const long long before = BenchSupport::Allocations();
    for (auto _ : state) h.Frames(1);
    Report(state, BenchSupport::Allocations() - before);
}
BENCHMARK(BM_UpdatingComponents)->Iterations(20000);

// Starting a short routine every frame (one wait, then it ends): frames and records are recycled.
void BM_RoutineChurn(benchmark::State& state) {
    EngineHarness h;
    auto* host = GameObject::Create("Host")->AddComponent<Ticker>();
    auto shortLived = []() -> Routine { co_await NextFrame{}; };
    for (int i = 0; i < 10; ++i) {
        host->StartRoutine(shortLived());
        h.Frames(1);
    }
    const long long before = BenchSupport::Allocations();
    for (auto _ : state) {
        host->StartRoutine(shortLived());
        h.Frames(1);
    }
    Report(state, BenchSupport::Allocations() - before);
}
BENCHMARK(BM_RoutineChurn)->Iterations(100000);

}  // namespace

BENCHMARK_MAIN();
