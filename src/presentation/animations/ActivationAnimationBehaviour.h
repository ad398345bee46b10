#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

// Pops a panel in when it becomes active and shrinks it away on Close. An
// optional backdrop (a sibling, so it does not scale) shows while it is open.
class ActivationAnimationBehaviour : public Platform::Clonable<ActivationAnimationBehaviour> {
public:
    // ---- set in the scene ----
    Platform::GameObject* Background() const { return _background.Get(); }
    void SetBackground(Platform::GameObject* background) {
        Platform::UiTree::SetRef(_background, background);
    }
    Platform::Ease EaseClose() const { return _easeClose; }
    void SetEaseClose(Platform::Ease ease) { _easeClose = ease; }
    Platform::Ease EaseOpen() const { return _easeOpen; }
    void SetEaseOpen(Platform::Ease ease) { _easeOpen = ease; }
    float StartingScale() const { return _startingScale; }
    void SetStartingScale(float scale) { _startingScale = scale; }
    float EndScale() const { return _endScale; }
    void SetEndScale(float scale) { _endScale = scale; }
    float AnimationDuration() const { return _animationDuration; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }
    // true: real time, so it plays while the game is frozen.
    bool IgnoreTimescale() const { return _ignoreTimescale; }
    void SetIgnoreTimescale(bool ignore) { _ignoreTimescale = ignore; }
    // ----

    ActivationAnimationBehaviour() = default;
    ActivationAnimationBehaviour(const ActivationAnimationBehaviour& other);

    // Shows the backdrop and the object and grows it from the starting scale.
    void Open(std::function<void()> onComplete = nullptr);
    // Hides the backdrop at once, shrinks the object back and deactivates it.
    void Close(std::function<void()> onComplete = nullptr);

    bool IsAnimating() const { return _tween.IsActive(); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTween();

    Platform::Ref<Platform::GameObject> _background;
    Platform::Ease _easeClose = Platform::Ease::InBack;
    Platform::Ease _easeOpen = Platform::Ease::OutBack;
    float _startingScale = 0.3f;
    float _endScale = 1.0f;
    float _animationDuration = 0.3f;
    bool _ignoreTimescale = false;

    Platform::Tween _tween;
    bool _opening = false;
};

}  // namespace Game::Behaviours
