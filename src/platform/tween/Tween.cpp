/*
 * Implements the tween handle, which holds just an index and a generation and looks up its
 * TweenCore on each call. The factories acquire a core, fill in its access, end value and
 * duration, and return a handle to it. Setters and callback registration then edit that core and
 * return quietly when the handle no longer resolves; several settings are accepted only until the
 * tween has started. Playback calls work on top-level tweens, while a nested one is left to its
 * parent. Getters, setters and callbacks are user code that may kill the tween, so a method that
 * goes on using a core after running them compares the generation first.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/Log.h"
#include "platform/tween/TweenCore.h"

namespace Platform {

using namespace TweenDetail;

namespace {

template <class T>
Tween MakeProperty(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    // Checked before Acquire, so a refused call takes no core and hands back a default handle.
    if (!getter || !setter) {
        Log::Error("Tween.To needs both a getter and a setter; no tween made");
        return {};
    }
    TweenCore& core = Acquire(CoreKind::Tweener);
    core.access.emplace<Accessors<T>>(Accessors<T>{std::move(getter), std::move(setter)});
    core.given = Value4::Of(endValue);
    // A negative duration becomes 0, and so does NaN, because std::max keeps its first argument
    // when the comparison fails.
    core.duration = std::max(0.0f, duration);
    return HandleFactory::Make(core.self);
}

// Keeps the raw field pointer instead of accessors, so the field has to outlive the tween's use of
// it. The target is recorded as SetTarget would do.
template <class T>
Tween MakeField(const void* target, T* field, T endValue, float duration) {
    if (field == nullptr) {
        Log::Error("Tween.To needs a field to tween; no tween made");
        return {};
    }
    TweenCore& core = Acquire(CoreKind::Tweener);
    core.access = field;
    core.target = target;
    core.given = Value4::Of(endValue);
    core.duration = std::max(0.0f, duration);
    return HandleFactory::Make(core.self);
}

// Handle calls that may run callbacks; a top-level tween only.
TweenCore* Controllable(TweenCore* core) {
    // Null for a nested tween makes Play, Pause, Restart, Rewind, Complete and Goto ignore it.
    // Kill does not go through here.
    return core != nullptr && !core->Nested() ? core : nullptr;
}

}  // namespace

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                float duration) {
    return MakeProperty<float>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                float duration) {
    return MakeProperty<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                float duration) {
    return MakeProperty<Color>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tween::ToInt(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                   float duration) {
    // Has to be tested here: the lambdas below are never empty, so the check in MakeProperty would
    // pass even with an empty getter or setter inside them.
    if (!getter || !setter) {
        Log::Error("Tween.To needs both a getter and a setter; no tween made");
        return {};
    }
    // The value runs as a float and is rounded to the nearest integer on each write, halves away
    // from zero: 2.5 sets 3 and -2.5 sets -3. Every integer up to 16777216 in size survives the
    // float exactly.
    return To([get = std::move(getter)]() { return static_cast<float>(get()); },
              [set = std::move(setter)](float v) { set(static_cast<int>(std::lround(v))); },
              static_cast<float>(endValue), duration);
}

Tween Tween::To(const void* target, float* field, float endValue, float duration) {
    return MakeField(target, field, endValue, duration);
}

Tween Tween::To(const void* target, Vector2* field, Vector2 endValue, float duration) {
    return MakeField(target, field, endValue, duration);
}

Tween Tween::To(const void* target, Color* field, Color endValue, float duration) {
    return MakeField(target, field, endValue, duration);
}

TweenCore* Tween::Core() const {
    return Resolve({_index, _generation});
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenCore* c = Core()) c->target = target;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = Core(); c != nullptr && !c->started) c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return SetEase(ease, kDefaultBackOvershoot);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (TweenCore* c = Core()) {
        c->ease = ease;
        c->overshoot = overshoot;
        // Choosing a named ease drops a custom curve set earlier, so the last SetEase call
        // decides.
        c->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
    if (TweenCore* c = Core()) c->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenCore* c = Core(); c != nullptr && !c->started) {
        // Any negative count is stored as -1, meaning endless, and 0 becomes 1: -3 gives -1, 0
        // gives 1, 4 stays 4.
        c->loops = count < 0 ? -1 : std::max(1, count);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Refused after From, which has already turned the given value into a fixed start and end.
    if (TweenCore* c = Core(); c != nullptr && !c->started && !c->isFrom) c->relative = relative;
    return *this;
}

// Makes the present value the end and the given value the start, reading the property now and not
// when the tween starts. With a present value of 10 and 4 given, it runs from 4 to 10 (change 6);
// relative, from 14 to 10 (change -4). A second call does nothing, since it would read the start
// value just written as the new end.
Tween& Tween::From(bool relative) {
    TweenCore* c = Core();
    if (c == nullptr || c->started || c->isFrom || c->kind != CoreKind::Tweener || c->motion != Motion::Lerp)
        return *this;
    BusyScope busy;
    const Value4 now = ReadValue(*c);
    c->isFrom = true;
    // The offset is already added into start, so it must not be applied again.
    c->relative = false;
    c->start = relative ? now + c->given : c->given;
    c->end = now;
    c->change = c->end - c->start;
    // Show the start at once, so the old value never flashes for a frame.
    WriteValue(*c, c->start);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (TweenCore* c = Core()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenCore* c = Core(); c != nullptr && !c->started) c->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* c = Core()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetMovement(bool movement) {
    if (TweenCore* c = Core()) c->movement = movement;
    return *this;
}

namespace {
// One callback per slot: a new one replaces the old, and an empty one clears it. The epoch rises
// either way, which lets a change be noticed although std::function objects cannot be compared.
Tween& SetSingle(Tween& self, TweenCore* c, Slot slot, TweenCallback callback) {
    if (c != nullptr) {
        c->callbacks[slot] = std::move(callback);
        ++c->callbackEpochs[slot];
    }
    return self;
}
}  // namespace

Tween& Tween::OnStart(TweenCallback cb) {
    return SetSingle(*this, Core(), kOnStart, std::move(cb));
}
Tween& Tween::OnPlay(TweenCallback cb) {
    return SetSingle(*this, Core(), kOnPlay, std::move(cb));
}
Tween& Tween::OnUpdate(TweenCallback cb) {
    return SetSingle(*this, Core(), kOnUpdate, std::move(cb));
}
Tween& Tween::OnStepComplete(TweenCallback cb) {
    return SetSingle(*this, Core(), kOnStepComplete, std::move(cb));
}
Tween& Tween::OnComplete(TweenCallback cb) {
    return SetSingle(*this, Core(), kOnComplete, std::move(cb));
}
Tween& Tween::OnKill(TweenCallback cb) {
    return SetSingle(*this, Core(), kOnKill, std::move(cb));
}

namespace {
// Adds beside the existing listeners instead of replacing them. Returns 0 when nothing was added,
// an id that RemoveListener refuses.
TweenListenerId AddListener(TweenCore* c, std::vector<Listener> TweenCore::*list, TweenCallback fn) {
    if (c == nullptr || !fn) return 0;
    const TweenListenerId id = NextListenerId();
    (c->*list).push_back({id, std::move(fn)});
    return id;
}

bool RemoveListener(TweenCore* c, std::vector<Listener> TweenCore::*member, TweenListenerId id) {
    if (c == nullptr || id == 0) return false;
    std::vector<Listener>& list = c->*member;
    auto it = std::find_if(list.begin(), list.end(), [id](const Listener& l) { return l.id == id; });
    if (it == list.end()) return false;
    if (c->firing > 0) {
        // The list is being walked: mark now, erase when the walk ends.
        it->id = 0;
        // With its id at 0 the entry can't be found again, so removing the same listener twice
        // returns false the second time even during the walk.
        it->fn = nullptr;
    } else {
        list.erase(it);
    }
    return true;
}
}  // namespace

TweenListenerId Tween::AddOnComplete(TweenCallback l) {
    return AddListener(Core(), &TweenCore::completeListeners, std::move(l));
}
bool Tween::RemoveOnComplete(TweenListenerId id) {
    return RemoveListener(Core(), &TweenCore::completeListeners, id);
}
TweenListenerId Tween::AddOnKill(TweenCallback l) {
    return AddListener(Core(), &TweenCore::killListeners, std::move(l));
}
bool Tween::RemoveOnKill(TweenListenerId id) {
    return RemoveListener(Core(), &TweenCore::killListeners, id);
}

void Tween::Play() {
    TweenCore* c = Controllable(Core());
    if (c == nullptr || c->playing) return;
    c->playing = true;
    // OnPlay fires here only when resuming a tween whose start has already fired and which is not
    // complete.
    if (c->startFired && !c->complete) {
        BusyScope busy;
        FireSingle(*c, c->generation, kOnPlay);
    }
}

void Tween::Pause() {
    if (TweenCore* c = Controllable(Core())) c->playing = false;
}

void Tween::Restart(bool includeDelay) {
    TweenCore* c = Controllable(Core());
    if (c == nullptr) return;
    BusyScope busy;
    // Noted before the jump, because callbacks run by it may kill the tween and leave the core to
    // another one.
    const std::uint32_t gen = c->generation;
    GotoFull(*c, 0.0f);
    if (!c->Is(gen)) return;
    // Counts the whole delay as already waited, so a 2 second delay is skipped at once.
    if (!includeDelay) c->delayElapsed = c->delay;
    c->playing = true;
    if (c->startFired) FireSingle(*c, gen, kOnPlay);
}

void Tween::Rewind() {
    TweenCore* c = Controllable(Core());
    if (c == nullptr) return;
    BusyScope busy;
    GotoFull(*c, 0.0f);
    c->playing = false;
}

void Tween::Complete() {
    TweenCore* c = Controllable(Core());
    // An endless tween has no end to jump to, and a complete one must not complete twice.
    if (c == nullptr || c->complete || c->loops < 0) return;
    BusyScope busy;
    Advance(*c, std::numeric_limits<float>::infinity());
}

// Time counts from the end of the delay and spans the loops. With delay 1, duration 2 and 3 loops,
// Goto(4) jumps to 5 on the full timeline, while Goto(6) reaches the end and completes the tween.
void Tween::Goto(float time, bool andPlay) {
    TweenCore* c = Controllable(Core());
    if (c == nullptr) return;
    BusyScope busy;
    const std::uint32_t gen = c->generation;
    if (!c->started) {
        Startup(*c);
        if (!c->Is(gen)) return;
    }
    const float full = c->delay + std::max(0.0f, time);
    const bool reachesEnd =
        c->loops >= 0 && std::max(0.0f, time) >= c->duration * static_cast<float>(std::max(1, c->loops));
    // Completes in the same way as Complete(), and andPlay is not applied. A tween that is already
    // complete takes the jump below instead.
    if (reachesEnd && !c->complete) {
        Advance(*c, std::numeric_limits<float>::infinity());
        return;
    }
    GotoFull(*c, full);
    if (!c->Is(gen)) return;
    c->playing = andPlay;
}

void Tween::Kill(bool complete) {
    // Uses Core() directly, so a nested tween can be killed through its own handle too.
    if (TweenCore* c = Core()) {
        BusyScope busy;
        KillCore(*c, complete);
    }
}

bool Tween::IsActive() const {
    return Core() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenCore* c = Core();
    if (c == nullptr || c->complete) return false;
    // A nested tween plays when its outermost parent does; a parent that is complete or gone
    // anywhere on the way up gives false.
    while (c->Nested()) {
        c = Resolve(c->parent);
        if (c == nullptr || c->complete) return false;
    }
    return c->playing;
}

bool Tween::IsComplete() const {
    const TweenCore* c = Core();
    return c != nullptr && c->complete;
}

float Tween::Duration() const {
    const TweenCore* c = Core();
    return c == nullptr ? 0.0f : PlannedDuration(*c);
}

float Tween::Elapsed() const {
    const TweenCore* c = Core();
    if (c == nullptr) return 0.0f;
    // Whole loops plus the position in the current one, without the delay: 2 loops of 1.5 seconds
    // and 0.5 into the third give 3.5.
    return static_cast<float>(c->completedLoops) * c->duration + c->loopPos;
}

int Tween::CompletedLoops() const {
    const TweenCore* c = Core();
    return c == nullptr ? 0 : static_cast<int>(c->completedLoops);
}

const void* Tween::Target() const {
    const TweenCore* c = Core();
    return c == nullptr ? nullptr : c->target;
}

}  // namespace Platform
