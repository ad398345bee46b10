/*
 * Times four framework paths: formatting counters, delays run through a component, keyed delays on
 * the scheduler, and a forced save of all stats to SQLite. The ones that need an engine or a store
 * build it ahead of the timed loop, so setup stays out of the figures. Console logging is switched
 * off in these too, so that printing is not measured.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/controllers/CoroutineController.h"
#include "framework/extensions/ComponentExtensions.h"
#include "framework/extensions/NumberExtensions.h"
#include "framework/poolsystem/PoolController.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "record/AppData.h"

namespace {

class Host final : public Platform::Component {};

// The counter format over a spread of magnitudes.
void BM_FormatNumber(benchmark::State& state) {
    const int numbers[] = {7, 999, 1500, 98765, 2500000, 2000000000, -5000};
    for (auto _ : state)
        for (int n : numbers)
            benchmark::DoNotOptimize(Essentials::Extensions::NumberExtensions::FormatNumber(n));
    // An item is one formatted number, so an iteration counts as seven.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(numbers)));
}
BENCHMARK(BM_FormatNumber);

// Delays started, waited out and finished: range(0) delays per frame batch.
void BM_DoAfterTimeChurn(benchmark::State& state) {
    Platform::Log::SetConsoleEnabled(false);
    Platform::EngineHarness harness;
    Host* host = Platform::GameObject::Create("Host")->AddComponent<Host>();
    const int count = static_cast<int>(state.range(0));
    int done = 0;
    for (auto _ : state) {
        // With Arg(64), 64 delays are started and then a single frame is run for all of them, so
        // the cost of the frame is shared out over the batch.
        for (int i = 0; i < count; ++i)
            Essentials::Extensions::ComponentExtensions::DoAfterTime(host, 0.0f, [&] { ++done; });
        harness.Frames(1);
    }
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_DoAfterTimeChurn)->Arg(1)->Arg(64);

// A keyed start and stop on the scheduler, records from the typed pool.
void BM_KeyedStartStop(benchmark::State& state) {
    Platform::Log::SetConsoleEnabled(false);
    Platform::EngineHarness harness;
    Platform::GameObject* app = Platform::GameObject::Create("App");
    app->AddComponent<Essentials::PoolSystem::PoolController>();
    app->AddComponent<Essentials::Controllers::CoroutineController>();
    using Essentials::Controllers::CoroutineController;
    for (auto _ : state) {
        // No frame runs inside the loop, so the one-second delay is not waited out: the stop
        // below, given the same key, is what ends it before the next iteration starts another.
        CoroutineController::DoAfterTime(1.0f, nullptr, "Bench");
        benchmark::DoNotOptimize(CoroutineController::StopCoroutine("Bench"));
    }
}
BENCHMARK(BM_KeyedStartStop);

// The full save of an application event against the desktop store file:
// every stat of the record written to SQLite.
void BM_FullSaveToSqlite(benchmark::State& state) {
    Platform::Log::SetConsoleEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() / "numora-bench-framework";
    // The directory name is fixed, so a run that was cut short could have left a store file there.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The braces end the life of prefs before the directory under it is deleted.
        Platform::ScopedPlayerPrefs prefs(Platform::SqlitePreferenceStore::OpenInDirectory(dir));
        Essentials::Controllers::AppData::ResetForTests();
        // The result is dropped on purpose: whatever the first use of the record sets up happens
        // here, not in the first timed save.
        Essentials::Controllers::AppData::Stats();
        for (auto _ : state) Essentials::Controllers::AppData::SaveDirtyStats(true);
        state.SetItemsProcessed(state.iterations() *
                                static_cast<int64_t>(Essentials::Controllers::AppData::Stats().Count()));
        Essentials::Controllers::AppData::ResetForTests();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FullSaveToSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
