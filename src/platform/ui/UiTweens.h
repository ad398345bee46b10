#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Platform {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI properties. Each is tagged with the object it animates (the
// RectTransform, graphic or group), so TweenManager::Kill(&thing) stops it;
// a tween whose object is destroyed keeps running but writes nothing.
namespace UiTweens {

Tween AnchorPos(RectTransform& t, Vector2 end, float duration);
Tween AnchorPosY(RectTransform& t, float end, float duration);
Tween Scale(RectTransform& t, Vector2 end, float duration);
Tween Scale(RectTransform& t, float end, float duration);
Tween Rotate(RectTransform& t, float endDegrees, float duration);
Tween SizeDelta(RectTransform& t, Vector2 end, float duration);
// Alpha of the graphic's colour, the other channels untouched.
Tween Fade(Graphic& g, float endAlpha, float duration);
Tween Tint(Graphic& g, Color end, float duration);
Tween FillAmount(Image& image, float end, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);

}  // namespace UiTweens
}  // namespace Platform
