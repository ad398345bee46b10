// Cost of the per-frame tween update with 1,000 live tweens, and how many
// heap allocations a frame makes. Global operator new is replaced in this
// binary to count them.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/AllocationCounter.h"

using namespace Platform;

namespace {

constexpr int kLive = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// The tweens keep raw pointers into these vectors, so the vectors must not be resized while tweens
// live and must outlast them.
struct Targets {
    std::vector<float> floats = std::vector<float>(kLive);
    std::vector<Vector2> points = std::vector<Vector2>(kLive);
    std::vector<Color> colours = std::vector<Color>(kLive);
};

// 1,000 endless tweens of every kind the game uses: fields, accessors,
// fades, shakes and tweens nested in sequences.
void StartEndless(Targets& t) {
    // Runs on through all the loops, so each tween has an index of its own: 0-199 floats, 200-399
    // points moved, 400-599 colours, 600-799 points shaken, 800-999 floats in sequences.
    int made = 0;
    // Durations run from 0.5 to 0.699 s, so the loops drift apart instead of all turning on the
    // same frame.
    for (int i = 0; i < 200; ++i, ++made)
        Tween::To(&t.floats[made], &t.floats[made], 1.0f, 0.5f + 0.001f * i).SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 200; ++i, ++made) {
        Vector2* p = &t.points[made];
        Tweens::Move(
            p, [p] { return *p; }, [p](Vector2 v) { *p = v; }, Vector2(10, 20), 0.7f)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Restart);
    }
    for (int i = 0; i < 200; ++i, ++made) {
        Color* c = &t.colours[made];
        Tweens::Fade(
            c, [c] { return *c; }, [c](Color v) { *c = v; }, 0.2f, 0.9f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 200; ++i, ++made) {
        Vector2* p = &t.points[made];
        Tweens::Shake(
            p, [p] { return *p; }, [p](Vector2 v) { *p = v; }, 0.4f, Vector2(5, 5),
            ShakeOptions{.seed = static_cast<std::uint32_t>(i + 1)})
            .SetLoops(-1);
    }
    // The last 200 tweens go four to a sequence, which makes 50 sequences.
    while (made < kLive) {
        Sequence seq = Sequence::Create();
        for (int k = 0; k < 4 && made < kLive; ++k, ++made)
            seq.Append(Tween::To(&t.floats[made], &t.floats[made], 2.0f, 0.2f).SetEase(Ease::InOutSine));
        seq.SetLoops(-1, LoopType::Yoyo);
    }
}

// Call it after the timed loop, when the iteration count is final; the allocations are averaged
// over it.
void ReportAllocations(benchmark::State& state, long long allocations) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = TweenManager::ActiveCount();
}

void BM_UpdateLiveTweens(benchmark::State& state) {
    TweenManager::KillAll();
    TweenManager::Update(0, 0);
    Targets targets;
    StartEndless(targets);
    for (int i = 0; i < 10; ++i) TweenManager::Update(kFrame, kFrame);  // warm-up
    // Read after setup and warm-up, so that only allocations of the measured frames enter the
    // difference.
    const long long before = BenchSupport::Allocations();
    for (auto _ : state) {
        TweenManager::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(targets.floats.data());
    }
    ReportAllocations(state, BenchSupport::Allocations() - before);
    // The tweens point into targets, so they must be gone before it is destroyed.
    TweenManager::KillAll();
    TweenManager::Update(0, 0);
}
BENCHMARK(BM_UpdateLiveTweens)->Unit(benchmark::kMicrosecond);

// Short tweens that end and are replaced every frame, keeping 1,000 alive:
// the pool recycles records so steady frames do not allocate.
void BM_ChurnShortTweens(benchmark::State& state) {
    TweenManager::KillAll();
    TweenManager::Update(0, 0);
    TweenManager::Reserve(2 * kLive);
    Targets targets;
    std::vector<Tween> handles(kLive);
    int made = 0;
    // Fills each slot whose tween has ended; on the first call that is every slot. Durations cycle
    // through 0.05 to 0.34 s, about 3 to 21 frames, so the endings spread out over the frames.
    auto refill = [&] {
        for (int i = 0; i < kLive; ++i) {
            if (handles[i].IsActive()) continue;
            const float duration = 0.05f + 0.01f * static_cast<float>(made++ % 30);
            handles[i] =
                Tween::To(&targets.floats[i], &targets.floats[i], targets.floats[i] + 1.0f, duration);
        }
    };
    // 60 frames are one second, longer than the longest tween of 0.34 s, so every slot has been
    // replaced before counting starts.
    for (int i = 0; i < 60; ++i) {  // warm-up
        refill();
        TweenManager::Update(kFrame, kFrame);
    }
    const long long before = BenchSupport::Allocations();
    // Keeps the tweens made during warm-up out of the created/frame figure.
    const int madeBefore = made;
    for (auto _ : state) {
        // Refilling is part of the timed work: the figure covers creating tweens as well as
        // updating them.
        refill();
        TweenManager::Update(kFrame, kFrame);
    }
    ReportAllocations(state, BenchSupport::Allocations() - before);
    state.counters["created/frame"] =
        benchmark::Counter(static_cast<double>(made - madeBefore) / static_cast<double>(state.iterations()));
    TweenManager::KillAll();
    TweenManager::Update(0, 0);
}
BENCHMARK(BM_ChurnShortTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
