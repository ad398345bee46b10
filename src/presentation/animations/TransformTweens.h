#pragma once

#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace Game::Presentation {

// Tweens of an object's rect transform and of a graphic's colour. Each is
// tagged with the transform (or the graphic), so TweenManager::Kill on it
// stops them, and holds the object weakly: once the object is gone the tween
// writes nothing.
class TransformTweens {
public:
    static const void* TargetOf(Platform::GameObject& object) { return &object.transform(); }

    // Uniform local scale.
    static Platform::Tween Scale(Platform::GameObject& object, float end, float duration);
    static Platform::Tween Scale(Platform::GameObject& object, Platform::Vector2 end, float duration);
    // Anchored position (moves within the parent like the local position).
    static Platform::Tween MoveAnchored(Platform::GameObject& object, Platform::Vector2 end, float duration);
    // The pivot's position in canvas space.
    static Platform::Tween MoveWorld(Platform::GameObject& object, Platform::Vector2 end, float duration);
    // Local rotation in degrees (positive turns counter-clockwise on screen); turns beyond 360 are kept.
    static Platform::Tween Rotate(Platform::GameObject& object, float endDegrees, float duration);
    // The alpha of a graphic's colour.
    static Platform::Tween Fade(Platform::Graphic& graphic, float endAlpha, float duration);
};

}  // namespace Game::Presentation
