/*
 * Wraps the platform's tween factories so that a tween can outlast the object it animates. The
 * methods that build a tween capture a Ref and the value at the time of the call. While the object
 * exists, the getter and setter work on it directly; once the Ref is empty, the getter returns the
 * captured value and the setter does nothing.
 */
#include "presentation/animations/TransformTweens.h"

#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"

namespace Game::Presentation {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;

Platform::Tween TransformTweens::Scale(GameObject& object, float end, float duration) {
    return Scale(object, Vector2(end, end), duration);
}

Platform::Tween TransformTweens::Scale(GameObject& object, Vector2 end, float duration) {
    // The callbacks run after this method has returned, when the object may be gone, so they hold
    // a Ref and not the reference parameter.
    Ref<GameObject> ref(&object);
    const Vector2 start = object.transform().LocalScale();
    return Platform::Tweens::Scale(
        TargetOf(object), [ref, start] { return ref ? ref->transform().LocalScale() : start; },
        [ref](Vector2 v) {
            if (GameObject* o = ref.Get()) o->transform().SetLocalScale(v);
        },
        end, duration);
}

Platform::Tween TransformTweens::MoveAnchored(GameObject& object, Vector2 end, float duration) {
    Ref<GameObject> ref(&object);
    const Vector2 start = object.transform().AnchoredPosition();
    return Platform::Tweens::Move(
        TargetOf(object), [ref, start] { return ref ? ref->transform().AnchoredPosition() : start; },
        [ref](Vector2 v) {
            if (GameObject* o = ref.Get()) o->transform().SetAnchoredPosition(v);
        },
        end, duration);
}

Platform::Tween TransformTweens::MoveWorld(GameObject& object, Vector2 end, float duration) {
    Ref<GameObject> ref(&object);
    const Vector2 start = object.transform().WorldPosition();
    // The end point is in world space, so moving the parent does not shift it, unlike the anchored
    // position used by MoveAnchored.
    return Platform::Tweens::Move(
        TargetOf(object), [ref, start] { return ref ? ref->transform().WorldPosition() : start; },
        [ref](Vector2 v) {
            if (GameObject* o = ref.Get()) o->transform().SetWorldPosition(v);
        },
        end, duration);
}

Platform::Tween TransformTweens::Rotate(GameObject& object, float endDegrees, float duration) {
    Ref<GameObject> ref(&object);
    // The angle is local, so a parent's rotation adds to it: an end of 90 under a parent at 30
    // shows as 120.
    const float start = object.transform().LocalRotation();
    return Platform::Tweens::Rotate(
        TargetOf(object), [ref, start] { return ref ? ref->transform().LocalRotation() : start; },
        [ref](float degrees) {
            if (GameObject* o = ref.Get()) o->transform().SetLocalRotation(degrees);
        },
        endDegrees, duration);
}

Platform::Tween TransformTweens::Fade(Platform::Graphic& graphic, float endAlpha, float duration) {
    Ref<Platform::Graphic> ref(&graphic);
    // The whole colour is captured because the callbacks exchange full colours, although the
    // caller gives only an end alpha.
    const Platform::Color start = graphic.GetColor();
    return Platform::Tweens::Fade(
        &graphic, [ref, start] { return ref ? ref->GetColor() : start; },
        [ref](Platform::Color c) {
            if (Platform::Graphic* g = ref.Get()) g->SetColor(c);
        },
        endAlpha, duration);
}

}  // namespace Game::Presentation
