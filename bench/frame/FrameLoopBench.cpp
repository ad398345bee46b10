// The game's frame loop as the app runs it (engine, tween phase, routines) with a busy scene:
// 1,000 live tweens and 1,000 waiting routines. One iteration is one frame; every heap
// allocation is counted through a replaced global operator new.
#include <benchmark/benchmark.h>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;

struct Host : Component {};

void BM_FrameWithTweensAndRoutines(benchmark::State& state) {
    EngineHarness h;
    ScopedConnection tweens = h.engine.AddPhaseHook(
        FramePhase::Tweens, [] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    auto waiter = []() -> Routine { co_await WaitForSecondsRealtime(1e9); };
    for (int i = 0; i < 1000; ++i) host->StartRoutine(waiter());
    static float values[1000];
    for (int i = 0; i < 1000; ++i)
        Tween::To(&values[i], &values[i], 100.0f + static_cast<float>(i), 1.0f).SetLoops(-1, LoopType::Yoyo);
    h.Frames(5);
    const long long before = BenchSupport::Allocations();
    for (auto _ : state) h.Frames(1);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = TweenManager::ActiveCount();
    state.counters["routines"] = h.engine.RunningRoutineCount();
    TweenManager::KillAll();
}
BENCHMARK(BM_FrameWithTweensAndRoutines)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
