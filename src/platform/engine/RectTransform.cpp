/*
 * Turns anchors, pivot, offsets, scale and rotation into a rectangle, a local position and a world
 * matrix for each node. Setters change the inputs and mark the subtree dirty; getters call
 * Recalculate when the cached results are stale, which refreshes the parent chain first. The
 * canvas size and its generation counter are shared by all nodes, and roots lay themselves out
 * against that size.
 */
#include "platform/engine/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"

namespace Platform {

// The right operand acts first, so parent world times local takes a point from local through
// parent to world.
RectTransform::Affine RectTransform::Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

RectTransform::Affine RectTransform::Affine::Inverse() const {
    const float det = a * d - b * c;
    Affine r;
    if (det == 0.0f) {
        // A zero scale collapses the rectangle; map everything onto its origin.
        r.a = r.b = r.c = r.d = 0.0f;
        r.tx = r.ty = 0.0f;
        return r;
    }
    const float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Needs the inverted a to d from above. Scale 2 with tx 10 gives 0.5 and -5, so 30 maps back
    // to 10.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

RectTransform* RectTransform::Parent() const {
    GameObject* p = _owner->Parent();
    return p ? &p->transform() : nullptr;
}

void RectTransform::SetCanvasSize(Vector2 size) {
    if (size == s_canvasSize || size.x <= 0.0f || size.y <= 0.0f) return;
    s_canvasSize = size;
    // Recalculate stores the generation it used, so one increment outdates the cached layouts
    // without walking a tree.
    ++s_canvasGeneration;
}

void RectTransform::MarkDirty() {
    // Invariant: a dirty node has only dirty descendants, so the walk stops early.
    if (_dirty) return;
    _dirty = true;
    const int n = _owner->ChildCount();
    for (int i = 0; i < n; ++i) _owner->GetChild(i)->transform().MarkDirty();
}

// Setting an equal value returns early, so the subtree keeps its cached results.
#define NUMORA_SETTER(Name, field, Type)    \
    void RectTransform::Set##Name(Type v) { \
        if (field == v) return;             \
        field = v;                          \
        MarkDirty();                        \
    }
NUMORA_SETTER(AnchorMin, _anchorMin, Vector2)
NUMORA_SETTER(AnchorMax, _anchorMax, Vector2)
NUMORA_SETTER(AnchoredPosition, _anchoredPosition, Vector2)
NUMORA_SETTER(SizeDelta, _sizeDelta, Vector2)
NUMORA_SETTER(LocalScale, _localScale, Vector2)
NUMORA_SETTER(LocalRotation, _localRotation, float)
#undef NUMORA_SETTER

void RectTransform::SetPivot(Vector2 v) {
    if (_pivot == v) return;
    _pivot = v;
    MarkDirty();
}

// Offset from the minimum anchor to the rectangle's minimum corner: position 10, size delta 100
// and pivot 0.5 give -40, and OffsetMax gives 60.
Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

// Moves the minimum edge and leaves OffsetMax alone. From -40 and 60, setting -20 shrinks the
// delta to 80 and moves the position to 20, so the maximum stays 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
    MarkDirty();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    // Shifting by the pivot's share of the growth keeps OffsetMin where it was.
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    MarkDirty();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    if (axis == 0) {
        // The anchors already span part of the size: parent width 400 with anchors 0.25 and 0.75
        // gives 200, so size 300 stores 100.
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
    MarkDirty();
}

void RectTransform::CopyLocalFrom(const RectTransform& o) {
    _anchorMin = o._anchorMin;
    _anchorMax = o._anchorMax;
    _pivot = o._pivot;
    _anchoredPosition = o._anchoredPosition;
    _sizeDelta = o._sizeDelta;
    _localScale = o._localScale;
    _localRotation = o._localRotation;
    MarkDirty();
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = Parent()) return p->rect();
    return Rect{0.0f, 0.0f, s_canvasSize.x, s_canvasSize.y};
}

void RectTransform::Recalculate() const {
    RectTransform* parent = Parent();
    const Rect pr = ParentRect();
    const Vector2 parentSize = pr.Size();
    const Vector2 anchorMinPos = Vector2::Scale(parentSize, _anchorMin);
    const Vector2 anchorMaxPos = Vector2::Scale(parentSize, _anchorMax);
    const Vector2 size = anchorMaxPos - anchorMinPos + _sizeDelta;
    const Vector2 anchorRef = anchorMinPos + Vector2::Scale(anchorMaxPos - anchorMinPos, _pivot);
    // A parent's rect starts at minus its pivot share, so its minimum is added: width 400, pivot
    // 0.5 and centred anchors give -200 + 200, plus the anchored position.
    _localPosition = pr.Min() + anchorRef + _anchoredPosition;
    _rect = Rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};

    // Negated angle: y points down, and positive turns counter-clockwise on screen.
    const float rad = -_localRotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    Affine local;
    local.a = cs * _localScale.x;
    local.b = sn * _localScale.x;
    local.c = -sn * _localScale.y;
    local.d = cs * _localScale.y;
    local.tx = _localPosition.x;
    local.ty = _localPosition.y;
    if (parent) {
        // World() refreshes a stale parent, so the parent fields read directly below are current.
        _world = parent->World() * local;
        _worldRotation = parent->_worldRotation + _localRotation;
        _worldScale = Vector2::Scale(parent->_worldScale, _localScale);
    } else {
        _world = local;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    // The parent was refreshed above, so no clean node is left under a dirty one, as MarkDirty's
    // early stop requires.
    _dirty = false;
    _canvasGeneration = s_canvasGeneration;
}

const RectTransform::Affine& RectTransform::World() const {
    if (Stale()) Recalculate();
    return _world;
}

Rect RectTransform::rect() const {
    if (Stale()) Recalculate();
    return _rect;
}

Vector2 RectTransform::LocalPosition() const {
    if (Stale()) Recalculate();
    return _localPosition;
}

Vector2 RectTransform::WorldPosition() const {
    return LocalToWorld({0.0f, 0.0f});
}

void RectTransform::SetWorldPosition(Vector2 world) {
    Vector2 inParent = world;
    if (RectTransform* p = Parent()) inParent = p->WorldToLocal(world);
    if (Stale()) Recalculate();
    // anchoredPosition is the part of the local position that is not set by the anchors.
    const Vector2 fromAnchors = _localPosition - _anchoredPosition;
    // With local 250 and anchored 50 the anchors give 200, so a target of 230 in the parent stores
    // 30.
    SetAnchoredPosition(inParent - fromAnchors);
}

float RectTransform::WorldRotation() const {
    if (Stale()) Recalculate();
    return _worldRotation;
}

Vector2 RectTransform::WorldScale() const {
    if (Stale()) Recalculate();
    return _worldScale;
}

Vector2 RectTransform::LocalToWorld(Vector2 local) const {
    return World().Apply(local);
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    return World().Inverse().Apply(world);
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    const Rect r = rect();
    const Affine& m = World();
    return {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x, r.y + r.height})};
}

// Axis-aligned bounds of the turned corners: an unscaled 100 by 100 square at 45 degrees gives
// about 141 each way.
Rect RectTransform::WorldRect() const {
    const auto c = WorldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    const Rect r = rect();
    const Vector2 p = WorldToLocal(world);
    // Minimum edges count as inside and maximum edges do not, so rectangles sharing an edge don't
    // both claim a point on it.
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

}  // namespace Platform
