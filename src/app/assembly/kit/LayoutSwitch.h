#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform

namespace App::Kit {

// Where a part of a screen sits in one arrangement: the box it is anchored
// by in its parent, and the scale it is drawn at (about its pivot).
struct Placement {
    Platform::Vector2 anchorMin{0.5f, 0.5f};
    Platform::Vector2 anchorMax{0.5f, 0.5f};
    Platform::Vector2 pivot{0.5f, 0.5f};
    Platform::Vector2 position{};
    Platform::Vector2 size{};  // beyond the anchors' span
    float scale = 1.0f;

    // A box of `size` whose pivot sits at `position` from the `anchor` point.
    static Placement At(Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size,
                        Platform::Vector2 pivot = {0.5f, 0.5f}, float scale = 1.0f);
    // A full-width band `height` tall, its top `top` below the parent's top.
    static Placement TopBand(float top, float height);
    void ApplyTo(Platform::RectTransform& t) const;
};

// A screen with a portrait and a landscape arrangement: it places each of its
// parts as the arrangement of the canvas' shape says, when it is switched on
// and whenever the window changes shape.
class LayoutSwitch : public Platform::Clonable<LayoutSwitch> {
public:
    // `part` takes `portrait` on tall and square canvases, `landscape` on those wider than 4:3.
    void Add(Platform::GameObject& part, const Placement& portrait, const Placement& landscape);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Part {
        Platform::Ref<Platform::GameObject> object;
        Placement portrait;
        Placement landscape;
    };
    void Apply();

    std::vector<Part> _parts;
    bool _landscape = false;
    Platform::ScopedConnection _changed;
};

}  // namespace App::Kit
