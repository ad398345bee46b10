/*
 * Places the parts of a screen for the shape of the canvas. Parts registered through Add are kept
 * with both of their placements, and Apply writes the matching one into each part's transform on
 * enabling and on every canvas change announced while enabled.
 */
#include "app/assembly/kit/LayoutSwitch.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasScaler.h"

namespace App::Kit {

using Platform::Vector2;

Placement Placement::At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot, float scale) {
    return {anchor, anchor, pivot, position, size, scale};
}

// The anchors span the parent's width, so a width of 0 adds nothing to it; top 120 and height 90
// cover 120 to 210 below the parent's top.
Placement Placement::TopBand(float top, float height) {
    return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, top}, {0.0f, height}, 1.0f};
}

void Placement::ApplyTo(Platform::RectTransform& t) const {
    t.SetAnchorMin(anchorMin);
    t.SetAnchorMax(anchorMax);
    t.SetPivot(pivot);
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(position);
    t.SetLocalScale({scale, scale});
}

// Placed at once by the last arrangement read, which is portrait until the first Apply.
void LayoutSwitch::Add(Platform::GameObject& part, const Placement& portrait, const Placement& landscape) {
    _parts.push_back({&part, portrait, landscape});
    (_landscape ? landscape : portrait).ApplyTo(part.transform());
}

// Applies after subscribing as well, since shape changes while disabled were not heard.
void LayoutSwitch::OnEnable() {
    _changed = Platform::CanvasScaler::Changed.Subscribe([this] { Apply(); });
    Apply();
}

void LayoutSwitch::OnDisable() {
    _changed.Disconnect();
}

// Reads the shape once so that all parts agree; a part whose object is gone is skipped.
void LayoutSwitch::Apply() {
    _landscape = Platform::CanvasScaler::Landscape();
    for (Part& part : _parts)
        if (Platform::GameObject* object = part.object.Get())
            (_landscape ? part.landscape : part.portrait).ApplyTo(object->transform());
}

}  // namespace App::Kit
