#pragma once

// Internal to the tween library: the pooled record behind every handle and
// the functions that drive it. Other modules use Tween.h, Sequence.h,
// Tweens.h and TweenManager.h.

#include <cmath>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Platform::TweenDetail {

// Every tweened value as up to four floats: float 1, Vector2 2, Color 4.
struct Value4 {
    float v[4] = {0, 0, 0, 0};

    static Value4 Of(float x) { return {{x, 0, 0, 0}}; }
    static Value4 Of(Vector2 p) { return {{p.x, p.y, 0, 0}}; }
    static Value4 Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    float AsFloat() const { return v[0]; }
    Vector2 AsVector2() const { return {v[0], v[1]}; }
    Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }

    Value4 operator+(const Value4& o) const {
        return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}};
    }
    Value4 operator-(const Value4& o) const {
        return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}};
    }
    Value4 operator*(float s) const { return {{v[0] * s, v[1] * s, v[2] * s, v[3] * s}}; }
    float Length() const { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]); }
};

struct SlotRef {
    std::uint32_t index = 0xFFFFFFFFu;
    std::uint32_t generation = 0;
    bool Valid() const { return index != 0xFFFFFFFFu; }
};

template <class T>
struct Accessors {
    std::function<T()> get;
    std::function<void(T)> set;
};
// A value tween with no property: the core keeps the value and reports it.
struct FloatSink {
    std::function<void(float)> set;
};

using Access = std::variant<std::monostate, Accessors<float>, Accessors<Vector2>, Accessors<Color>, float*,
                            Vector2*, Color*, FloatSink>;

enum class CoreKind { Tweener, Sequence };
// The single callbacks, by slot.
enum Slot : int { kOnStart, kOnPlay, kOnUpdate, kOnStepComplete, kOnComplete, kOnKill, kSlotCount };
enum class Motion {
    Lerp,   // start to end
    Shake,  // through precomputed offsets around the start, back to it
    Punch,  // a fading swing around the start, back to it
};

struct Listener {
    TweenListenerId id = 0;  // 0: removed while the list was being called
    TweenCallback fn;
};

struct SequenceItem {
    float start = 0;
    float span = 0;  // the child's delay plus all its loops
    SlotRef child;
    TweenCallback callback;  // a callback item when set
    bool fired = false;
};

struct TweenCore {
    std::uint32_t generation = 1;
    bool alive = false;
    CoreKind kind = CoreKind::Tweener;

    // What is tweened.
    Motion motion = Motion::Lerp;
    Access access;
    float sinkValue = 0;
    Value4 given;  // end value, or shake strength / punch offset
    Value4 start, end, change;
    std::vector<Value4> path;  // shake waypoints, the last one the origin
    float vibrato = 10;
    float randomness = 90;
    float elasticity = 1;
    bool fadeOut = true;
    std::uint32_t seed = 1;

    // Timing.
    float duration = 0;  // one loop; the speed until start-up when speed-based
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultBackOvershoot;
    EaseFunction customEase;

    bool relative = false;
    bool isFrom = false;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    bool movement = false;  // ends at once under reduced motion
    bool playing = true;
    bool started = false;     // start values captured
    bool startFired = false;  // OnStart has run
    bool complete = false;
    bool suppressAutoKill = false;

    float delayElapsed = 0;
    long long completedLoops = 0;
    float loopPos = 0;

    const void* target = nullptr;
    SlotRef self;
    SlotRef parent;

    TweenCallback callbacks[kSlotCount];
    std::uint32_t callbackEpochs[kSlotCount] = {};  // bumped whenever the slot is set
    std::vector<Listener> completeListeners, killListeners;
    int firing = 0;

    // Sequences.
    std::vector<SequenceItem> items;  // sorted by start, insertion order among equals
    float appendCursor = 0;
    float lastStart = 0;
    float seqTime = 0;

    bool Is(std::uint32_t gen) const { return alive && generation == gen; }
    bool Nested() const { return parent.Valid(); }
    // Readies a recycled record; vector capacity is kept for the next user.
    void Reset(CoreKind newKind);
    // Drops everything the previous user handed in (callbacks, accessors).
    void Release();
};

// Builds handles; the only code allowed to.
struct HandleFactory {
    static Tween Make(SlotRef ref) { return Tween(ref.index, ref.generation); }
    static Sequence MakeSequence(SlotRef ref) { return Sequence(ref.index, ref.generation); }
    static SlotRef RefOf(const Tween& t) { return {t._index, t._generation}; }
};

// Set while tweens are being driven (an update, or a handle call that runs
// callbacks): records are never recycled and Update is refused meanwhile.
struct BusyScope {
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
bool IsBusy();

// Pool access.
TweenCore& Acquire(CoreKind kind);
TweenCore* Resolve(SlotRef ref);
TweenListenerId NextListenerId();
std::uint32_t NextCosmeticSeed();
bool ReducedMotion();

// The tweened property, read and written through whatever access the tween has.
Value4 ReadValue(TweenCore& core);
void WriteValue(TweenCore& core, const Value4& value);

// Driving.
void Advance(TweenCore& core, float dt);
void GotoFull(TweenCore& core, float fullTime);
float FullTime(const TweenCore& core);
void Startup(TweenCore& core);
void KillCore(TweenCore& core, bool complete);
bool FireSingle(TweenCore& core, std::uint32_t gen, Slot slot);
void FireListeners(TweenCore& core, std::vector<Listener> TweenCore::*list);
bool ContainsTarget(const TweenCore& core, const void* target);
float ChildSpan(const TweenCore& child);
// One loop; for a sequence not yet started, what its items add up to now.
float PlannedDuration(const TweenCore& core);

}  // namespace Platform::TweenDetail
