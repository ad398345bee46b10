// Loading a level as the game does it: the mode's builder makes the record
// (generation, reachability, best solution), the controller places it and
// the board resets its tiles and history. Every level of chapters 1..1000 of
// each mode is loaded once; the percentiles of those loads are reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "levels/LevelSceneDefaults.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "play/DigitElement.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/MergeAnimationBehaviour.h"
#include "play/MoveBehaviour.h"
#include "play/OperatorElement.h"
#include "play/WrongAnimationAnimationBehaviour.h"
#include "record/AppData.h"

namespace {

using namespace Game::Behaviours;
using Game::Controllers::LevelController;
using Platform::GameObject;

constexpr int kChapters = 1000;

// The playing rig. The members prefs and h are built before the constructor body, which needs
// both, and are destroyed after the destructor body, so the last reset of the record still runs
// with the preference store in place.
struct Board {
    Board() {
        Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
        Essentials::Controllers::AppData::ResetForTests();
        GameObject* root = GameObject::Create("Level");
        // The root stays inactive while parts are added and wired, and is switched on as the last
        // step, when the references between them are filled in.
        root->SetActive(false);
        board = root->AddComponent<LevelEntity>();
        auto* input = root->AddComponent<LevelExtension_Input>();
        for (int i = 0; i < 6; ++i) {
            GameObject* go = GameObject::Create("Digit" + std::to_string(i), root);
            go->AddComponent<Platform::Image>();
            auto* tile = go->AddComponent<DigitElement>();
            tile->_text = GameObject::Create("Label", go)->AddComponent<Platform::Text>();
            tile->_moveBehaviour = go->AddComponent<MoveBehaviour>();
            tile->_mergeExtension = go->AddComponent<MergeAnimationBehaviour>();
            tile->_wrongOperationAnimation = go->AddComponent<WrongAnimationAnimationBehaviour>();
            board->_digitEntities.emplace_back(tile);
        }
        for (int i = 0; i < 4; ++i) {
            GameObject* go = GameObject::Create("Operator" + std::to_string(i), root);
            auto* op = go->AddComponent<OperatorElement>();
            // The index doubles as the enum value, so the four operators take modes 0 to 3.
            op->_operationMode = static_cast<OperationMode>(i);
            board->_operators.emplace_back(op);
        }
        // Board and input point at each other, and the controller below points at both; all three
        // live on the root object.
        board->_input = input;
        input->_level = board;
        controller = root->AddComponent<LevelController>();
        controller->_level = board;
        controller->_input = input;
        controller->_offsets = LevelSceneDefaults::StarThresholds();
        controller->_levelBuilders = LevelSceneDefaults::Builders();
        root->SetActive(true);
    }
    ~Board() { Essentials::Controllers::AppData::ResetForTests(); }

    Platform::ScopedPlayerPrefs prefs{std::make_shared<Platform::MemoryPreferenceStore>()};
    Platform::EngineHarness h;
    LevelEntity* board = nullptr;
    LevelController* controller = nullptr;
};

// Takes the sample by value so that sorting leaves the caller's order alone, then picks the
// nearest index without interpolating. For 6,000 values, p = 0.50 gives 0.50 x 5999 + 0.5 = 3000,
// p = 0.99 gives 5939.51, cut to 5939, and p = 1.0 gives 5999, the largest. An empty sample yields
// 0.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    // Keeps the index inside the sample should p be above 1.
    return values[std::min(index, values.size() - 1)];
}

void BM_LoadLevel(benchmark::State& state) {
    const auto mode = static_cast<GameMode>(state.range(0));
    Board rig;
    std::vector<double> micros;
    // Room for all 6,000 timings up front, so the vector does not grow between loads.
    micros.reserve(static_cast<size_t>(kChapters) * 6);
    for (auto _ : state) {
        // Each pass starts afresh, so the percentiles describe the last pass and not a mix of
        // several.
        micros.clear();
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            for (int level = 1; level <= 6; ++level) {
                // Only the load sits between the two clock reads. The benchmark's own time covers
                // the whole pass, with the clock reads and the push_back included.
                const auto start = std::chrono::steady_clock::now();
                rig.controller->LoadLevel(chapter, level, mode);
                const auto end = std::chrono::steady_clock::now();
                micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            }
        }
        benchmark::DoNotOptimize(rig.board->Data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kChapters * 6);
    state.counters["p50_us"] = Percentile(micros, 0.50);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["max_us"] = Percentile(micros, 1.0);
    state.SetLabel(ToString(mode));
}

}  // namespace

// The arguments are GameMode values. A single iteration is already 6,000 loads, so the time column
// shows milliseconds per pass, while the counters give microseconds per load.
BENCHMARK(BM_LoadLevel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
