#pragma once

#include "framework/adjustors/TweenAdjustor.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

// One split-flap digit. The upper and lower halves each show half of the
// number; a change folds the upper flap (old number) down to nothing, then
// unfolds the lower flap (new number) from nothing. The flaps scale about
// the fold line, which the scene sets as their pivots.
class CalenderElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Image> _upperFrame;
    Platform::Ref<Platform::Image> _upperFrameSecondary;  // the upper flap
    Platform::Ref<Platform::Image> _belowFrameSecondary;  // the lower flap
    Platform::Ref<Platform::Text> _upperText;
    Platform::Ref<Platform::Text> _belowText;
    Platform::Ref<Platform::Text> _upperTextSecondary;
    Platform::Ref<Platform::Text> _belowTextSecondary;
    float _duration = 0.12f;  // each half of the flip
    Platform::Ease _ease = Platform::Ease::InQuad;
    // ----

    int Number() const { return _number; }
    bool IsFlipping() const { return _tweens.Count() > 0; }

    void SwitchToNumber(int number, bool updateDirectly = false);

protected:
    void OnDisable() override;
    void OnDestroy() override { _tweens.Kill(); }

private:
    void ShowFinal();
    void FoldLower();

    int _number = 0;
    Generics::Adjustors::TweenAdjustor _tweens;
};

}  // namespace Game::Behaviours
