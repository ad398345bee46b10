#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/render/Affine2D.h"

namespace Platform {

// Small helpers over the object tree shared by drawing, hit testing and dumps.
namespace UiTree {

// Points a handle at target (none for null), through a fresh handle.
template <class T, class U>
void SetRef(Ref<T>& ref, U* target) {
    ref = Ref<T>(target);
}

// The map from the object's own rect space (relative to its pivot) to the design space.
inline Affine2D WorldAffine(const RectTransform& t) {
    const Vector2 o = t.LocalToWorld({0.0f, 0.0f});
    const Vector2 ex = t.LocalToWorld({1.0f, 0.0f}) - o;
    const Vector2 ey = t.LocalToWorld({0.0f, 1.0f}) - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

// The centre of the object's rect in design space.
inline Vector2 WorldCenter(const RectTransform& t) {
    return t.LocalToWorld(t.rect().Center());
}

// The first component of type T on the object that is enabled and active.
template <class T>
T* ActiveComponent(const GameObject& o) {
    for (int i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c && c->IsActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

}  // namespace UiTree

// Layout shortcuts for scene assembly.
namespace UiLayout {

// Fills the parent's rect (with optional insets: left, top, right, bottom).
inline void Stretch(RectTransform& t, float left = 0.0f, float top = 0.0f, float right = 0.0f,
                    float bottom = 0.0f) {
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({1.0f, 1.0f});
    t.SetPivot({0.5f, 0.5f});
    t.SetOffsetMin({left, top});
    t.SetOffsetMax({-right, -bottom});
}

// A fixed-size rect whose pivot sits at `position` relative to an anchor point of the parent
// ((0,0) top-left, (0.5,0.5) centre, (1,1) bottom-right).
inline void Place(RectTransform& t, Vector2 anchor, Vector2 position, Vector2 size,
                  Vector2 pivot = {0.5f, 0.5f}) {
    t.SetAnchorMin(anchor);
    t.SetAnchorMax(anchor);
    t.SetPivot(pivot);
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(position);
}

// A full-width band `height` tall whose top edge sits `top` below the parent's top.
inline void TopBand(RectTransform& t, float top, float height) {
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({1.0f, 0.0f});
    t.SetPivot({0.5f, 0.0f});
    t.SetSizeDelta({0.0f, height});
    t.SetAnchoredPosition({0.0f, top});
}

}  // namespace UiLayout
}  // namespace Platform
