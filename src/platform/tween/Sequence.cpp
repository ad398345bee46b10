/*
 * Builds the timeline of a sequence before it starts. Tweens go through Place and callbacks
 * through InsertCallback, and both keep the items sorted by start time. Two marks on the core
 * steer the calls that take no time: appendCursor is the end so far, lastStart the start of the
 * tween placed last. A refused item leaves the timeline unchanged, and the call still returns the
 * sequence for chaining.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/tween/TweenCore.h"

namespace Platform {

using namespace TweenDetail;

namespace {

// A started sequence has laid out its timeline; a dead one has none.
TweenCore* Editable(TweenCore* seq) {
    if (seq == nullptr) return nullptr;
    if (seq->started) {
        Log::Error("Sequence: items cannot be added once the sequence has started");
        return nullptr;
    }
    return seq;
}

void InsertSorted(TweenCore& seq, SequenceItem item) {
    // upper_bound puts an item behind those with an equal start, so items at the same time keep
    // the order in which they were added.
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                               [](float t, const SequenceItem& other) { return t < other.start; });
    seq.items.insert(at, std::move(item));
}

// Climbs from a sequence through its parents. Place needs this to prevent cycles: if A holds B,
// adding A to B must fail although A itself is fresh and not nested.
bool IsAncestorOrSelf(const TweenCore* candidate, const TweenCore* of) {
    for (const TweenCore* c = of; c != nullptr; c = c->Nested() ? Resolve(c->parent) : nullptr)
        if (c == candidate) return true;
    return false;
}

}  // namespace

Sequence Sequence::Create() {
    TweenCore& core = Acquire(CoreKind::Sequence);
    return HandleFactory::MakeSequence(core.self);
}

Sequence& Sequence::Place(float time, const Tween& tween) {
    TweenCore* seq = Editable(Core());
    if (seq == nullptr) return *this;
    TweenCore* child = tween.Core();
    if (child == nullptr) {
        Log::Error("Sequence: cannot hold a tween that is no longer active");
        return *this;
    }
    if (child->started || child->Nested() || IsAncestorOrSelf(child, seq)) {
        Log::Error("Sequence: can only hold a fresh tween that is in no other sequence");
        return *this;
    }
    if (child->loops < 0) {
        Log::Error("Sequence: an endless tween plays a single loop inside a sequence");
        child->loops = 1;
    }
    child->parent = seq->self;
    SequenceItem item;
    item.start = std::max(0.0f, time);
    // Measured after an endless child was cut to one loop, so the span is that of the loops it
    // will play here.
    item.span = ChildSpan(*child);
    item.child = child->self;
    seq->lastStart = item.start;
    // The cursor only moves forward: at 3, inserting a one-second tween at 1 leaves it at 3, while
    // a four-second tween at 2 moves it to 6.
    seq->appendCursor = std::max(seq->appendCursor, item.start + item.span);
    InsertSorted(*seq, std::move(item));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    const TweenCore* seq = Core();
    return Place(seq != nullptr ? seq->appendCursor : 0.0f, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    const TweenCore* seq = Core();
    return Place(seq != nullptr ? seq->lastStart : 0.0f, tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    return Place(time, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no item and leaves lastStart alone, so a Join after an interval still starts with the
    // tween before the gap.
    if (TweenCore* seq = Editable(Core())) seq->appendCursor += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    const TweenCore* seq = Core();
    return InsertCallback(seq != nullptr ? seq->appendCursor : 0.0f, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    TweenCore* seq = Editable(Core());
    if (seq == nullptr || !callback) return *this;
    SequenceItem item;
    item.start = std::max(0.0f, time);
    item.callback = std::move(callback);
    // Unlike Place, this does not set lastStart: a Join after a callback lines up with the last
    // tween, not with the callback.
    seq->appendCursor = std::max(seq->appendCursor, item.start);
    InsertSorted(*seq, std::move(item));
    return *this;
}

}  // namespace Platform
