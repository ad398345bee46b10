// What logging an analytics event costs the frame that logs it: the line is
// built and written to its queue file (one write(), no fsync) before the call
// returns; uploads run on the queues' own threads.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "analytics/AnalyticsLogger.h"
#include "analytics/AppAnalyticsController.h"
#include "analytics/ProgressionAnalyticsController.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/FileEventQueue.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform::Analytics;

class Scratch {
public:
    Scratch() {
        std::random_device rd;
        _path = fs::temp_directory_path() /
                ("numora-bench-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// One ready-made line appended to a queue file.
void BM_QueueAppend(benchmark::State& state) {
    Scratch dir;
    FileEventQueue::Options options;
    options.directory = dir.Path();
    options.name = "app";
    FileEventQueue queue(options);
    if (queue.Open()) {
        state.SkipWithError("the queue cannot be opened");
        return;
    }
    const std::string line =
        R"({"time":"2024-05-01T12:00:00.123Z","name":"LevelCompleted_Classic","params":{"Level":17,"PlayTime":42,"MoveCount":5,"Stars":4,"Streak":3}})";
    for (auto _ : state) queue.Append(line);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueAppend);

// The app-analytics service building a five-parameter event and appending it.
void BM_AppLogEvent(benchmark::State& state) {
    Scratch dir;
    auto services = AnalyticsServices::OnDisk(dir.Path(), "");
    bool ready = false;
    services->App().CheckAndFixDependenciesAsync(
        [&](DependencyStatus s) { ready = s == DependencyStatus::Available; });
    while (!ready) {
        services->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Parameter parameters[] = {{"Level", std::int64_t{17}},
                                    {"PlayTime", std::int64_t{42}},
                                    {"MoveCount", std::int64_t{5}},
                                    {"Stars", std::int64_t{4}},
                                    {"Streak", std::int64_t{3}}};
    for (auto _ : state) services->App().LogEvent("LevelCompleted_Classic", parameters);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppLogEvent);

// The catalogue's busiest call as a level's pass makes it, with both services
// ready: one app-analytics line and two game-analytics lines (progression and
// design) written.
void BM_LogLevelComplete(benchmark::State& state) {
    Scratch dir;
    ScopedAnalyticsServices scoped(AnalyticsServices::OnDisk(dir.Path(), ""));
    {
        Platform::EngineHarness harness;
        Platform::GameObject* object = Platform::GameObject::Create("Analytics");
        object->SetActive(false);
        auto* app = object->AddComponent<Korvanta::AppAnalyticsController>();
        object->AddComponent<Game::Controllers::ProgressionAnalyticsController>()->_initializeOnLoad = true;
        object->SetActive(true);
        while (!app->IsInitialized()) {
            scoped.Services().Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::map<std::string, int> boosters{{"Hint", 1}};
        for (auto _ : state)
            Korvanta::AnalyticsHelper::AnalyticsLogger::LogLevelComplete(
                3, 5, Game::Behaviours::GameMode::Classic, 42, 5, 4, 3, boosters);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogLevelComplete);

}  // namespace

int main(int argc, char** argv) {
    // The queues' own lines (a full queue dropping its older half) would drown the figures.
    Platform::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
