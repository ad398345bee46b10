#include "platform/ui/SafeAreaFit.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasScaler.h"

namespace Platform {

void SafeAreaFit::OnEnable() {
    _changed = CanvasScaler::Changed.Subscribe([this] { Apply(); });
    Apply();
}

void SafeAreaFit::OnDisable() {
    _changed.Disconnect();
}

void SafeAreaFit::Apply() {
    RectTransform& t = transform();
    if (!_hasBase) {
        _baseMin = t.OffsetMin();
        _baseMax = t.OffsetMax();
        _hasBase = true;
    }
    const SafeAreaInsets in = CanvasScaler::Insets();
    // An offset measured from the canvas' left or top edge moves in by that inset; one from the
    // right or bottom edge by that one.
    const auto shift = [](float anchor, float fromStart, float fromEnd) {
        return anchor <= 0.0f ? fromStart : anchor >= 1.0f ? -fromEnd : 0.0f;
    };
    const Vector2 lo = t.AnchorMin(), hi = t.AnchorMax();
    t.SetOffsetMin(_baseMin + Vector2{shift(lo.x, in.left, in.right), shift(lo.y, in.top, in.bottom)});
    t.SetOffsetMax(_baseMax + Vector2{shift(hi.x, in.left, in.right), shift(hi.y, in.top, in.bottom)});
}

}  // namespace Platform
