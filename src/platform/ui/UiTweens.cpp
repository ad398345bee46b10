/*
 * Builds tweens over UI properties from a getter and setter pair that holds the animated object
 * weakly. Guarded makes such a pair for a graphic, image or canvas group, and OnTransform adapts
 * it for rect transforms by going through their game object. The public functions choose the
 * property and hand the pair to the tween library with an end value and a duration. Getter and
 * setter share one remembered value, so a tween can go on reading and writing after its object has
 * gone.
 */
#include "platform/ui/UiTweens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform {
namespace UiTweens {
namespace {

// Accessors that go quiet once the object is gone: the last value read stands in.
template <class Owner, class V, class Get, class Set>
std::pair<std::function<V()>, std::function<void(V)>> Guarded(Owner* owner, Get get, Set set) {
    // Both lambdas are copied into the tween and outlive this call, so the handle and the last
    // value sit on the shared heap, not on the stack.
    auto ref = std::make_shared<Ref<Owner>>(owner);
    // Reads the property at once, so the owner must be alive here and the getter has a value to
    // return even if the object dies before the first step.
    auto last = std::make_shared<V>(get(*owner));
    auto getter = [ref, last, get]() -> V {
        if (Owner* o = ref->Get()) *last = get(*o);
        return *last;
    };
    // The value is stored before the owner is checked. After destruction the getter therefore
    // returns what the tween last wrote, not a stale reading.
    auto setter = [ref, last, set](V v) {
        *last = v;
        if (Owner* o = ref->Get()) set(*o, v);
    };
    return {getter, setter};
}

// Guards the game object and asks it for its transform on every call, so no transform reference is
// kept inside the lambdas.
template <class V, class Get, class Set>
auto OnTransform(RectTransform& t, Get get, Set set) {
    return Guarded<GameObject, V>(
        &t.gameObject(), [get](GameObject& o) { return get(o.transform()); },
        [set](GameObject& o, V v) { set(o.transform(), v); });
}

}  // namespace

Tween AnchorPos(RectTransform& t, Vector2 end, float duration) {
    auto [get, set] = OnTransform<Vector2>(
        t, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
    return Tweens::Move(&t, get, set, end, duration);
}

Tween AnchorPosY(RectTransform& t, float end, float duration) {
    // Animates y alone. Each write reads the current x back, so an x changed meanwhile survives:
    // with x at 30, a step to y 12 writes (30, 12).
    auto [get, set] = OnTransform<float>(
        t, [](RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float y) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        });
    // Built straight from Tween::To, so the target tag that lets the tween be killed by its
    // transform has to be set here.
    return Tween::To(get, set, end, duration).SetTarget(&t).SetMovement();
}

Tween Scale(RectTransform& t, Vector2 end, float duration) {
    auto [get, set] = OnTransform<Vector2>(
        t, [](RectTransform& r) { return r.LocalScale(); },
        [](RectTransform& r, Vector2 v) { r.SetLocalScale(v); });
    return Tweens::Scale(&t, get, set, end, duration);
}

Tween Scale(RectTransform& t, float end, float duration) {
    // Uniform scale: an end of 1.2 becomes (1.2, 1.2) and takes the two-axis path.
    return Scale(t, Vector2{end, end}, duration);
}

Tween Rotate(RectTransform& t, float endDegrees, float duration) {
    auto [get, set] = OnTransform<float>(
        t, [](RectTransform& r) { return r.LocalRotation(); },
        [](RectTransform& r, float d) { r.SetLocalRotation(d); });
    return Tweens::Rotate(&t, get, set, endDegrees, duration);
}

Tween SizeDelta(RectTransform& t, Vector2 end, float duration) {
    auto [get, set] = OnTransform<Vector2>(
        t, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
    return Tweens::Size(&t, get, set, end, duration);
}

Tween Fade(Graphic& g, float endAlpha, float duration) {
    // The pair carries the whole colour although only an end alpha is given, because the graphic
    // is read and written by full colour.
    auto [get, set] = Guarded<Graphic, Color>(
        &g, [](Graphic& x) { return x.GetColor(); }, [](Graphic& x, Color c) { x.SetColor(c); });
    return Tweens::Fade(&g, get, set, endAlpha, duration);
}

Tween Tint(Graphic& g, Color end, float duration) {
    auto [get, set] = Guarded<Graphic, Color>(
        &g, [](Graphic& x) { return x.GetColor(); }, [](Graphic& x, Color c) { x.SetColor(c); });
    return Tweens::Tint(&g, get, set, end, duration);
}

Tween FillAmount(Image& image, float end, float duration) {
    auto [get, set] = Guarded<Image, float>(
        &image, [](Image& x) { return x.FillAmount(); }, [](Image& x, float f) { x.SetFillAmount(f); });
    return Tweens::Fill(&image, get, set, end, duration);
}

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    auto [get, set] = Guarded<CanvasGroup, float>(
        &group, [](CanvasGroup& x) { return x.Alpha(); }, [](CanvasGroup& x, float a) { x.SetAlpha(a); });
    // The tag is the group itself, so killing tweens by one of its child graphics does not match
    // this one.
    return Tween::To(get, set, endAlpha, duration).SetTarget(&group);
}

}  // namespace UiTweens
}  // namespace Platform
