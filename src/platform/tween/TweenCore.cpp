/*
 * Drives pooled tween records through time and writes the resulting values. Advance moves a record
 * forward: it uses up the delay, captures the ends through Startup, counts loops, has Render write
 * the value and then runs callbacks. GotoFull instead sets a position directly, without the
 * record's own single callbacks. For a sequence, Render hands the eased time to SequenceRender,
 * which moves the children through the same two functions, so nesting is recursive. Callbacks may
 * kill the record they run on, so the driving code remembers the generation and stops once Is(gen)
 * fails.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace Platform::TweenDetail {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// As a step this means "to the very end": taking finite loops off infinity leaves infinity, so
// rounding cannot leave the tween just short.
constexpr float kForever = std::numeric_limits<float>::infinity();
// Longer than any tween's delay and loops together, short of infinity's arithmetic.
constexpr float kAtOnce = 1e9f;

// Merges several lambdas into one callable, so std::visit picks the overload for the type held. An
// Access alternative with no matching lambda fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// A sink has no property to read, so its last written value stands in; a record without access
// reads as zeros.
Value4 ReadValue(TweenCore& c) {
    return std::visit(Overloaded{
                          [](std::monostate) { return Value4{}; },
                          [](Accessors<float>& a) { return Value4::Of(a.get()); },
                          [](Accessors<Vector2>& a) { return Value4::Of(a.get()); },
                          [](Accessors<Color>& a) { return Value4::Of(a.get()); },
                          [](float* p) { return Value4::Of(*p); },
                          [](Vector2* p) { return Value4::Of(*p); },
                          [](Color* p) { return Value4::Of(*p); },
                          [&c](FloatSink&) { return Value4::Of(c.sinkValue); },
                      },
                      c.access);
}

void WriteValue(TweenCore& c, const Value4& v) {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&v](Accessors<float>& a) { a.set(v.AsFloat()); },
                   [&v](Accessors<Vector2>& a) { a.set(v.AsVector2()); },
                   [&v](Accessors<Color>& a) { a.set(v.AsColor()); },
                   [&v](float* p) { *p = v.AsFloat(); },
                   [&v](Vector2* p) { *p = v.AsVector2(); },
                   [&v](Color* p) { *p = v.AsColor(); },
                   [&v, &c](FloatSink& s) {
                       // Stored before reporting, so a later ReadValue gives the value last passed
                       // to the setter.
                       c.sinkValue = v.AsFloat();
                       s.set(c.sinkValue);
                   },
               },
               c.access);
}

namespace {

// A custom curve sees only 0 to 1, while the overshoot setting reaches only the built-in eases.
float Eased(const TweenCore& c, float t) {
    if (c.customEase) return c.customEase(std::clamp(t, 0.0f, 1.0f));
    return EvaluateEase(c.ease, t, c.overshoot);
}

// A small deterministic generator for shake directions.
struct ShakeRandom {
    std::uint32_t state;
    explicit ShakeRandom(std::uint32_t seed) : state(seed * 2654435761u ^ 0x9E3779B9u) {
        // Zero must be avoided: shifts and xors of zero give zero, so the generator would stick
        // there.
        if (state == 0) state = 1;
    }
    // Keeps the top 24 of 32 bits, which a float holds exactly, so the result is at least 0 and
    // below 1.
    float Unit() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
};

// Waypoints around the origin: each turns roughly away from the last one,
// shrinking towards the end when fading out; the last is the origin itself.
void BuildShakePath(TweenCore& c) {
    c.path.clear();
    // At least two points, so even a very short shake has one offset before the origin. With
    // vibrato 10 and 0.5 seconds there are 5 points: four offsets, faded by 1, 0.75, 0.5 and 0.25,
    // then the origin.
    const int count = std::max(2, static_cast<int>(c.vibrato * c.duration));
    ShakeRandom random(c.seed);
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle += 180.0f + random.Range(-c.randomness, c.randomness);
        const float fade = c.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        const float radians = angle * kPi / 180.0f;
        Value4 offset;
        offset.v[0] = std::cos(radians) * c.given.v[0] * fade;
        offset.v[1] = std::sin(radians) * c.given.v[1] * fade;
        c.path.push_back(offset);
    }
    c.path.push_back(Value4{});
}

// Walks the path in equal shares of e, the first segment leaving from the origin. With 5 points, e
// = 0.5 gives s = 2.5, halfway from point 1 to point 2. At e = 1 the index is held at 4 and frac
// becomes 1, which lands on the final origin.
Value4 ShakeOffset(const TweenCore& c, float e) {
    if (c.path.empty()) return {};
    const float segments = static_cast<float>(c.path.size());
    const float s = std::clamp(e, 0.0f, 1.0f) * segments;
    const std::size_t index = std::min(static_cast<std::size_t>(s), c.path.size() - 1);
    const float frac = s - static_cast<float>(index);
    const Value4 from = index == 0 ? Value4{} : c.path[index - 1];
    return from + (c.path[index] - from) * frac;
}

// A swing towards the punch direction and back past the origin, `vibrato`
// half swings in all, shrinking to nothing at the end.
Value4 PunchOffset(const TweenCore& c, float e) {
    e = std::clamp(e, 0.0f, 1.0f);
    // With vibrato 10, e = 0.05 is the first peak, at 0.95 of the given offset; e = 0.15 is the
    // first swing back, at 0.85 times elasticity. Elasticity 0 removes the swings past the origin.
    float swing = std::sin(kPi * c.vibrato * e);
    if (swing < 0.0f) swing *= c.elasticity;
    return c.given * (swing * (1.0f - e));
}

void SequenceRender(TweenCore& c, float localTime);

// Writes the state at position `pos` of loop `k`.
void Render(TweenCore& c, long long k, float pos) {
    const float d = c.duration;
    float t = d > 0.0f ? pos / d : 1.0f;
    if (c.loopType == LoopType::Yoyo && (k % 2) == 1) t = 1.0f - t;
    const float e = Eased(c, t);
    if (c.kind == CoreKind::Sequence) {
        // Clamped because an ease may overshoot, and the timeline has no time before 0 or after
        // its duration.
        SequenceRender(c, std::clamp(e, 0.0f, 1.0f) * d);
        return;
    }
    switch (c.motion) {
        case Motion::Lerp: {
            Value4 base = c.start;
            // Each finished loop shifts the base by one whole change: from 0 with change 10, loop
            // 2 at e = 0.5 writes 25.
            if (c.loopType == LoopType::Incremental) base = base + c.change * static_cast<float>(k);
            WriteValue(c, base + c.change * e);
            break;
        }
        case Motion::Shake:
            WriteValue(c, c.start + ShakeOffset(c, e));
            break;
        case Motion::Punch:
            WriteValue(c, c.start + PunchOffset(c, e));
            break;
    }
}

// Compares the new time with seqTime to choose a direction. An equal time takes the forward
// branch, so items at time 0 run on the first render at 0.
void SequenceRender(TweenCore& c, float localTime) {
    const std::uint32_t gen = c.generation;
    if (localTime >= c.seqTime) {
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            SequenceItem& item = c.items[i];
            // Items are sorted by start, so none after this one is due either.
            if (localTime < item.start) break;
            if (item.callback) {
                if (!item.fired) {
                    // Set before the call, so rendering the sequence again from inside the
                    // callback does not fire it twice.
                    item.fired = true;
                    item.callback();
                    if (!c.Is(gen)) return;
                }
                continue;
            }
            TweenCore* child = Resolve(item.child);
            // A completed child stays finished until the backward branch takes it back through
            // GotoFull, which clears the flag.
            if (child == nullptr || child->complete) continue;
            const float wanted = localTime - item.start;
            const float now = FullTime(*child);
            // Reaching the item's end pushes the child all the way through,
            // whatever rounding the steps so far have collected.
            if (wanted >= item.span) {
                Advance(*child, kForever);
            } else if (wanted >= now) {
                // The child receives only the difference: an item starting at 1 with the sequence
                // at 1.5 wants 0.5, so a child already at 0.3 advances by 0.2.
                Advance(*child, wanted - now);
            }
            if (!c.Is(gen)) return;
        }
    } else {
        // Backwards (a yoyo pass or a rewind): latest items first, so the
        // earliest tween of a shared property writes last.
        for (std::size_t i = c.items.size(); i-- > 0;) {
            SequenceItem& item = c.items[i];
            if (item.callback) {
                // Back at the very start everything is armed again.
                if (item.fired && (localTime < item.start || localTime <= 0.0f)) item.fired = false;
                continue;
            }
            TweenCore* child = Resolve(item.child);
            // A child that has not started has written nothing, so there is nothing to take back.
            if (child == nullptr || !child->started) continue;
            const float wanted = std::max(0.0f, localTime - item.start);
            if (wanted < FullTime(*child)) GotoFull(*child, wanted);
            if (!c.Is(gen)) return;
        }
    }
    c.seqTime = localTime;
}

}  // namespace

// Leaves generation, alive, self and the callback epochs alone. Old handles are told apart by
// generation, so resetting it here could make them match again.
void TweenCore::Reset(CoreKind newKind) {
    kind = newKind;
    motion = Motion::Lerp;
    sinkValue = 0;
    given = start = end = change = Value4{};
    path.clear();
    vibrato = 10;
    randomness = 90;
    elasticity = 1;
    fadeOut = true;
    seed = 1;
    duration = 0;
    delay = 0;
    loops = 1;
    loopType = LoopType::Restart;
    // Linear lets a sequence pass its time on unchanged, so its children are shaped by their own
    // eases only.
    ease = newKind == CoreKind::Sequence ? Ease::Linear : Ease::OutQuad;
    overshoot = kDefaultBackOvershoot;
    relative = isFrom = speedBased = unscaled = false;
    autoKill = true;
    movement = false;
    playing = true;
    started = startFired = complete = suppressAutoKill = false;
    delayElapsed = 0;
    completedLoops = 0;
    loopPos = 0;
    target = nullptr;
    parent = {};
    firing = 0;
    appendCursor = lastStart = seqTime = 0;
}

// Clearing the functions also destroys whatever they captured, instead of holding it until the
// record is used again.
void TweenCore::Release() {
    access = std::monostate{};
    customEase = nullptr;
    for (TweenCallback& callback : callbacks) callback = nullptr;
    completeListeners.clear();
    killListeners.clear();
    items.clear();
}

// Position including the delay, the scale GotoFull takes. Delay 0.5, duration 2, one loop done and
// 0.25 into the next give 2.75.
float FullTime(const TweenCore& c) {
    return c.delayElapsed + static_cast<float>(c.completedLoops) * c.duration + c.loopPos;
}

float PlannedDuration(const TweenCore& c) {
    if (c.kind != CoreKind::Sequence || c.started) return c.duration;
    // Starts at the append cursor, so the result can reach past the end of the last item.
    float end = c.appendCursor;
    for (const SequenceItem& item : c.items) {
        const TweenCore* child = Resolve(item.child);
        end = std::max(end, item.start + (child != nullptr ? ChildSpan(*child) : item.span));
    }
    return end;
}

float ChildSpan(const TweenCore& child) {
    // An endless child counts as one loop. Delay 0.5 and three loops of 2 seconds span 6.5.
    return child.delay + PlannedDuration(child) * static_cast<float>(std::max(1, child.loops));
}

void Startup(TweenCore& c) {
    if (c.kind == CoreKind::Sequence) {
        c.started = true;
        // The timeline is fixed from here on; nested sequences fix theirs as
        // they are reached, to the same plan.
        float end = c.appendCursor;
        // Spans are taken again here, so changes made to a child after it was added still count.
        for (SequenceItem& item : c.items) {
            if (TweenCore* child = Resolve(item.child)) item.span = ChildSpan(*child);
            end = std::max(end, item.start + item.span);
        }
        c.duration = end;
        return;
    }
    c.started = true;
    const Value4 now = ReadValue(c);
    if (c.motion == Motion::Lerp) {
        // With isFrom both ends are already set, so the value read now must not replace them.
        // Otherwise a relative tween reading 5 with 3 given ends at 8.
        if (!c.isFrom) {
            c.start = now;
            c.end = c.relative ? now + c.given : c.given;
        }
        c.change = c.end - c.start;
    } else {
        c.start = now;
    }
    // Until here duration holds the speed: 300 units at 100 per second become 3 seconds, and speed
    // 0 ends at once. A nested tween keeps its number as seconds, because the parent planned its
    // timeline from it.
    if (c.speedBased && !c.Nested() && c.motion == Motion::Lerp) {
        const float speed = c.duration;
        c.duration = speed > 0.0f ? c.change.Length() / speed : 0.0f;
    }
    if (c.motion == Motion::Shake) BuildShakePath(c);
}

void Advance(TweenCore& c, float dt) {
    if (!c.alive || c.complete) return;
    const std::uint32_t gen = c.generation;
    // Written as a negation so that NaN becomes 0 too, along with negative steps.
    if (!(dt > 0.0f)) dt = 0.0f;
    // An endless movement that has not started returns before start-up, leaving its property
    // untouched; one under way is put back once, then left alone. A finite one gets a step large
    // enough to finish in this call.
    if (c.movement && ReducedMotion()) {
        if (c.loops < 0) {
            // An endless movement stands still at its start.
            if (c.started && (c.loopPos != 0.0f || c.completedLoops != 0)) {
                c.loopPos = 0.0f;
                c.completedLoops = 0;
                Render(c, 0, 0.0f);
            }
            return;
        }
        dt = kAtOnce;
    }

    if (c.delayElapsed < c.delay) {
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay) return;
        // Time beyond the delay goes into playback: delay 1, elapsed 0.9 and a step of 0.25 leave
        // 0.15.
        dt = c.delayElapsed - c.delay;
        c.delayElapsed = c.delay;
    }
    if (!c.started) {
        Startup(c);
        // Startup may run a user getter, which can kill the tween.
        if (!c.Is(gen)) return;
    }
    if (!c.startFired) {
        c.startFired = true;
        if (!FireSingle(c, gen, kOnStart)) return;
        if (!FireSingle(c, gen, kOnPlay)) return;
    }

    const float d = c.duration;
    const bool endless = c.loops < 0;
    const long long loops = endless ? 0 : std::max(1, c.loops);
    long long steps = 0;
    bool finished = false;
    float pos = c.loopPos + dt;
    // Without a length there is nothing to subtract, so the loop below would not end. A finite
    // tween completes its remaining loops at once; an endless one counts a single loop per call.
    if (d <= 0.0f) {
        if (endless) {
            steps = 1;
            ++c.completedLoops;
        } else {
            steps = loops - c.completedLoops;
            finished = true;
        }
        pos = 0.0f;
    } else {
        // One step may cross several loops: with 3 loops of 1 second, position 0.5 plus 1.75 ends
        // in loop 2 at 0.25 with two steps counted.
        while (pos >= d) {
            if (!endless && c.completedLoops + 1 >= loops) {
                ++steps;
                finished = true;
                pos = 0.0f;
                break;
            }
            if (c.kind == CoreKind::Sequence) {
                // Finish this pass and ready the next before moving on.
                Render(c, c.completedLoops, d);
                if (!c.Is(gen)) return;
                // With Restart this takes the timeline from its end back to 0, which rewinds the
                // children and rearms the callbacks; without it they would stay finished in the
                // next loop.
                Render(c, c.completedLoops + 1, 0.0f);
                if (!c.Is(gen)) return;
            }
            pos -= d;
            ++c.completedLoops;
            ++steps;
        }
    }
    if (finished) {
        // Marked before any callback runs, so one that completes or advances
        // the tween again cannot finish it twice.
        c.completedLoops = loops;
        c.complete = true;
    }
    c.loopPos = pos;

    if (finished) {
        // The last loop is loops - 1. Using completedLoops here would shift an incremental tween
        // by one change too many and flip a yoyo.
        Render(c, loops - 1, d);
    } else {
        Render(c, c.completedLoops, pos);
    }
    if (!c.Is(gen)) return;
    if (!FireSingle(c, gen, kOnUpdate)) return;
    for (long long i = 0; i < steps; ++i)
        if (!FireSingle(c, gen, kOnStepComplete)) return;
    if (!finished) return;

    if (!FireSingle(c, gen, kOnComplete)) return;
    FireListeners(c, &TweenCore::completeListeners);
    if (!c.Is(gen)) return;
    // A nested child is kept because its sequence may rewind and replay it. While KillCore drives
    // the completion, it does the kill itself.
    if (c.autoKill && !c.Nested() && !c.suppressAutoKill) KillCore(c, false);
}

// Leaves started and startFired as they are, so captured values stay and OnStart does not run
// again. Before start-up only the position changes, since there are no ends to render from.
void GotoFull(TweenCore& c, float fullTime) {
    fullTime = std::max(0.0f, fullTime);
    const long long loops = std::max(1, c.loops);
    const float d = c.duration;
    c.complete = false;
    if (fullTime < c.delay) {
        c.delayElapsed = fullTime;
        c.completedLoops = 0;
        c.loopPos = 0.0f;
        if (c.started) Render(c, 0, 0.0f);
        return;
    }
    c.delayElapsed = c.delay;
    const float playback = fullTime - c.delay;
    if (c.loops >= 0 && playback >= d * static_cast<float>(loops)) {
        c.completedLoops = loops;
        c.loopPos = 0.0f;
        c.complete = true;
        if (c.started) Render(c, loops - 1, d);
        return;
    }
    long long k = d > 0.0f ? static_cast<long long>(playback / d) : 0;
    // Rounding in the division could give one loop too many, so the index is held to the last one.
    if (c.loops >= 0) k = std::min(k, loops - 1);
    c.completedLoops = k;
    c.loopPos = std::clamp(playback - static_cast<float>(k) * d, 0.0f, d);
    if (c.started) Render(c, k, c.loopPos);
}

bool FireSingle(TweenCore& c, std::uint32_t gen, Slot slot) {
    TweenCallback& stored = c.callbacks[slot];
    if (stored) {
        // Moved out while it runs, so the callback may replace itself or
        // kill its tween without destroying the code that is running.
        TweenCallback fn = std::move(stored);
        stored = nullptr;
        const std::uint32_t epoch = c.callbackEpochs[slot];
        fn();
        // A changed epoch means the callback set its own slot, so the newer content stays and the
        // old function is dropped.
        if (c.callbackEpochs[slot] == epoch) c.callbacks[slot] = std::move(fn);
    }
    return c.Is(gen);
}

void FireListeners(TweenCore& c, std::vector<Listener> TweenCore::*member) {
    std::vector<Listener>& list = c.*member;
    ++c.firing;
    // Listeners added while the list runs wait for the next time.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        // An empty function also marks a listener that is running right now, so a nested firing
        // passes over it.
        if (list[i].id == 0 || !list[i].fn) continue;
        const TweenListenerId id = list[i].id;
        TweenCallback fn = std::move(list[i].fn);
        list[i].fn = nullptr;
        fn();
        // Looked up again by index and id, since the call may have grown the vector or removed
        // this listener.
        if (i < list.size() && list[i].id == id) list[i].fn = std::move(fn);
    }
    // Removed entries are erased only when the outermost firing ends, so the indexes of outer
    // loops stay valid.
    if (--c.firing == 0) {
        std::erase_if(c.completeListeners, [](const Listener& l) { return l.id == 0; });
        std::erase_if(c.killListeners, [](const Listener& l) { return l.id == 0; });
    }
}

void KillCore(TweenCore& c, bool complete) {
    if (!c.alive) return;
    std::uint32_t gen = c.generation;
    // An endless tween has no end to jump to, and an infinite step would keep Advance looping, so
    // it is killed where it stands.
    if (complete && !c.complete && c.loops >= 0) {
        c.suppressAutoKill = true;
        Advance(c, kForever);
        if (!c.Is(gen)) return;
        c.suppressAutoKill = false;
    }
    // Handles read inactive from here on, the kill callbacks included.
    c.alive = false;
    // Together with alive, this makes the Is(gen) checks of callers further up the stack fail, so
    // they stop driving the record. A second kill from a callback returns at the top.
    ++c.generation;
    gen = c.generation;
    if (c.kind == CoreKind::Sequence) {
        for (SequenceItem& item : c.items)
            if (TweenCore* child = Resolve(item.child)) KillCore(*child, false);
    }
    if (c.callbacks[kOnKill]) {
        TweenCallback fn = std::move(c.callbacks[kOnKill]);
        c.callbacks[kOnKill] = nullptr;
        fn();
    }
    FireListeners(c, &TweenCore::killListeners);
}

// Searches nested sequences as well, but does not test the target of the record passed in.
bool ContainsTarget(const TweenCore& c, const void* target) {
    if (c.kind != CoreKind::Sequence) return false;
    for (const SequenceItem& item : c.items) {
        const TweenCore* child = Resolve(item.child);
        if (child != nullptr && (child->target == target || ContainsTarget(*child, target))) return true;
    }
    return false;
}

}  // namespace Platform::TweenDetail
