#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/math/Vector2.h"

namespace App::Layout {

// Design-space placement helpers for scene assembly (y down, (0,0) top-left).

// A child filling its parent, inset by the given margins.
inline Platform::GameObject* Stretch(Platform::GameObject* go, float left = 0, float top = 0, float right = 0,
                                     float bottom = 0) {
    auto& t = go->transform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    t.SetPivot({0.5f, 0.5f});
    t.SetOffsetMin({left, top});
    t.SetOffsetMax({-right, -bottom});
    return go;
}

// A fixed-size child whose pivot sits at `anchor` of the parent, moved by `position`.
inline Platform::GameObject* Place(Platform::GameObject* go, Platform::Vector2 anchor,
                                   Platform::Vector2 position, Platform::Vector2 size,
                                   Platform::Vector2 pivot = {0.5f, 0.5f}) {
    auto& t = go->transform();
    t.SetAnchorMin(anchor);
    t.SetAnchorMax(anchor);
    t.SetPivot(pivot);
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(position);
    return go;
}

// A full-width band at a distance from the top of the parent.
inline Platform::GameObject* TopBand(Platform::GameObject* go, float top, float height) {
    auto& t = go->transform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 0});
    t.SetPivot({0.5f, 0});
    t.SetSizeDelta({0, height});
    t.SetAnchoredPosition({0, top});
    return go;
}

inline Platform::GameObject* Child(Platform::GameObject* parent, std::string name) {
    return Platform::GameObject::Create(std::move(name), parent);
}

}  // namespace App::Layout
