/*
 * Animates a change of number with two tweens run in sequence: SwitchToNumber puts the new number
 * behind the upper flap and shrinks that flap, FoldLower then grows the lower flap, and ShowFinal
 * writes the resting state. _number is stored before the first tween starts, so ShowFinal lands on
 * the newest number at whatever stage it is called. When a flap is missing, the animation is
 * skipped but the number still changes.
 */
#include "play/CalenderElementBehaviour.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

namespace {

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}

// The scale is set on each call, so a flap left half folded by a killed tween starts again from a
// known height.
void Show(const Platform::Ref<Platform::Image>& image, bool shown, float scaleY = 1.0f) {
    Platform::Image* i = image.Get();
    if (!i) return;
    i->transform().SetLocalScale({1.0f, scaleY});
    i->gameObject().SetActive(shown);
}

// Both lambdas hold a raw pointer to the transform, so the image has to outlive the tween.
Platform::Tween ScaleY(Platform::Image& image, float to, float duration, Platform::Ease ease,
                       const void* owner) {
    Platform::RectTransform* rect = &image.transform();
    return Platform::Tween::To([rect] { return rect->LocalScale().y; },
                               [rect](float y) {
                                   rect->SetLocalScale({rect->LocalScale().x, y});
                               },
                               to, duration)
        .SetTarget(owner)
        .SetMovement()
        .SetEase(ease);
}

}  // namespace

void CalenderElementBehaviour::SwitchToNumber(int number, bool updateDirectly) {
    if (number == _number) return;
    // Read from the label and not from _number, so the first flip folds away whatever text the
    // scene put there.
    const std::string previous = _upperText ? _upperText->GetText() : std::to_string(_number);
    _number = number;
    _tweens.Kill();
    const std::string text = std::to_string(number);
    Platform::Image* flap = _upperFrameSecondary.Get();
    if (updateDirectly || !flap) {
        ShowFinal();
        return;
    }
    SetText(_upperTextSecondary, previous);
    SetText(_upperText, text);
    // _belowText keeps the old number for now; the growing lower flap covers it, and ShowFinal
    // replaces it.
    SetText(_belowTextSecondary, text);
    Show(_belowFrameSecondary, false);
    Show(_upperFrameSecondary, true, 1.0f);
    _tweens += ScaleY(*flap, 0.0f, _duration, _ease, this).OnComplete([this] { FoldLower(); });
}

void CalenderElementBehaviour::FoldLower() {
    Show(_upperFrameSecondary, false);
    Platform::Image* flap = _belowFrameSecondary.Get();
    if (!flap) {
        ShowFinal();
        return;
    }
    Show(_belowFrameSecondary, true, 0.0f);
    _tweens += ScaleY(*flap, 1.0f, _duration, _ease, this).OnComplete([this] { ShowFinal(); });
}

void CalenderElementBehaviour::ShowFinal() {
    const std::string text = std::to_string(_number);
    SetText(_upperText, text);
    SetText(_belowText, text);
    Show(_upperFrameSecondary, false);
    Show(_belowFrameSecondary, false);
}

void CalenderElementBehaviour::OnDisable() {
    // A flip cut short still leaves the digit showing its number.
    if (_tweens.Count() == 0) return;
    _tweens.Kill();
    ShowFinal();
}

}  // namespace Game::Behaviours
