/*
 * Keeps tween records in a pool and advances the top-level ones frame by frame. Acquire takes an
 * index off the free list and appends it to the active list; Update walks that list and calls
 * Advance on the records that are due. A dead record keeps its place there until Update compacts
 * the pool, before and after its walk, so every walk skips records that are not alive. Update and
 * the kill calls hold a BusyScope, and an Update made meanwhile is refused.
 */
#include "platform/tween/TweenManager.h"

#include <deque>
#include <vector>

#include "platform/log/Log.h"
#include "platform/tween/TweenCore.h"

namespace Platform {
namespace TweenDetail {
namespace {

struct Pool {
    // A deque never moves its records when it grows, so a callback that makes
    // new tweens never moves the record that is running it.
    std::deque<TweenCore> slots;
    std::vector<std::uint32_t> freeSlots;
    // Slots in use, in creation order: the order tweens update in.
    std::vector<std::uint32_t> active;
    int busy = 0;
    TweenListenerId nextListenerId = 1;
    // Must not be zero: the shifts and xors in NextCosmeticSeed would then return zero forever.
    std::uint32_t cosmeticState = 0x6D2B79F5u;
    bool reducedMotion = false;

    void Grow(std::size_t capacity) {
        if (slots.size() >= capacity) return;
        // Reserving both lists for the full pool keeps the push_back calls in Acquire and Compact
        // from allocating later.
        freeSlots.reserve(capacity);
        active.reserve(capacity);
        const std::size_t first = slots.size();
        while (slots.size() < capacity) slots.emplace_back();
        // Lowest index on top, so new tweens fill the pool front to back.
        for (std::size_t i = capacity; i-- > first;) freeSlots.push_back(static_cast<std::uint32_t>(i));
    }

    // Returns dead records to the free list. Never runs while tweens are
    // being walked, so a record is not recycled under a running callback.
    void Compact() {
        std::size_t kept = 0;
        for (std::uint32_t index : active) {
            TweenCore& core = slots[index];
            if (core.alive) {
                // kept never passes the read position, so live entries slide forward in order: {4,
                // 7, 2} with 7 dead becomes {4, 2}, and 7 goes to freeSlots.
                active[kept++] = index;
            } else {
                core.Release();
                freeSlots.push_back(index);
            }
        }
        active.resize(kept);
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

// A count, not a flag: a Kill from an update callback takes it from 1 to 2 and back, so the outer
// walk stays busy.
BusyScope::BusyScope() {
    ++ThePool().busy;
}
BusyScope::~BusyScope() {
    --ThePool().busy;
}
bool IsBusy() {
    return ThePool().busy > 0;
}

TweenCore& Acquire(CoreKind kind) {
    Pool& pool = ThePool();
    // An empty pool grows to 16 records, then 32, 64 and so on; after Reserve(10) the first growth
    // is to 16.
    if (pool.freeSlots.empty()) pool.Grow(pool.slots.size() < 16 ? 16 : pool.slots.size() * 2);
    const std::uint32_t index = pool.freeSlots.back();
    pool.freeSlots.pop_back();
    TweenCore& core = pool.slots[index];
    core.Reset(kind);
    core.alive = true;
    core.self = {index, core.generation};
    pool.active.push_back(index);
    return core;
}

// The index alone is not enough, since the slot may have been reused; the generation tells a stale
// reference from a current one.
TweenCore* Resolve(SlotRef ref) {
    Pool& pool = ThePool();
    if (ref.index >= pool.slots.size()) return nullptr;
    TweenCore* core = &pool.slots[ref.index];
    return core->Is(ref.generation) ? core : nullptr;
}

TweenListenerId NextListenerId() {
    return ThePool().nextListenerId++;
}

std::uint32_t NextCosmeticSeed() {
    // Its own stream, so cosmetic shakes never disturb any other random sequence.
    std::uint32_t& x = ThePool().cosmeticState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

bool ReducedMotion() {
    return ThePool().reducedMotion;
}

}  // namespace TweenDetail

using namespace TweenDetail;

void TweenManager::SetReducedMotion(bool on) {
    ThePool().reducedMotion = on;
}

bool TweenManager::ReducedMotion() {
    return ThePool().reducedMotion;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    Pool& pool = ThePool();
    if (pool.busy > 0) {
        Log::Error("TweenManager.Update called from inside a tween callback; ignored");
        return;
    }
    pool.Compact();
    {
        BusyScope scope;
        // Taken once, so tweens appended by callbacks wait for the next call. The list is indexed
        // afresh each turn because an append may move its storage.
        const std::size_t count = pool.active.size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenCore& core = pool.slots[pool.active[i]];
            if (!core.alive || core.Nested() || !core.playing || core.complete) continue;
            float dt = core.unscaled ? unscaledDelta : scaledDelta;
            // Written as a negation so that NaN counts as frozen time too, along with zero and
            // negative deltas.
            if (!(dt > 0.0f)) {
                // Frozen time holds a running tween; a fresh one still starts.
                if (core.started) continue;
                dt = 0.0f;
            }
            Advance(core, dt);
        }
    }
    pool.Compact();
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    Pool& pool = ThePool();
    BusyScope scope;
    int killed = 0;
    const std::size_t count = pool.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& core = pool.slots[pool.active[i]];
        if (!core.alive || core.Nested()) continue;
        if (core.target == target || ContainsTarget(core, target)) {
            KillCore(core, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    Pool& pool = ThePool();
    BusyScope scope;
    int killed = 0;
    // Tweens that callbacks create during the walk lie past count and survive.
    const std::size_t count = pool.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& core = pool.slots[pool.active[i]];
        if (!core.alive || core.Nested()) continue;
        KillCore(core, complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const void* target) {
    if (target == nullptr) return false;
    Pool& pool = ThePool();
    for (std::uint32_t index : pool.active) {
        const TweenCore& core = pool.slots[index];
        // Neither playing nor complete is tested, so a paused tween still counts.
        if (core.alive && !core.Nested() && (core.target == target || ContainsTarget(core, target)))
            return true;
    }
    return false;
}

int TweenManager::ActiveCount() {
    Pool& pool = ThePool();
    int live = 0;
    for (std::uint32_t index : pool.active) {
        const TweenCore& core = pool.slots[index];
        if (core.alive && !core.Nested()) ++live;
    }
    return live;
}

void TweenManager::Reserve(std::size_t capacity) {
    // Never shrinks: a capacity below the current size changes nothing.
    ThePool().Grow(capacity);
}

std::size_t TweenManager::PoolSize() {
    return ThePool().slots.size();
}

}  // namespace Platform
