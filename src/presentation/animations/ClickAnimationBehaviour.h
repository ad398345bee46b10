#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

// The press-and-hold shrink of a button: while held, the element eases
// towards its pressed scale over a fixed time in real time, so it works while
// the game is frozen; releasing snaps it back.
class ClickAnimationBehaviour : public Platform::Clonable<ClickAnimationBehaviour> {
public:
    // ---- set in the scene ----
    Platform::GameObject* RectObject() const { return _rect.Get(); }
    void SetRect(Platform::GameObject* rect) { Platform::UiTree::SetRef(_rect, rect); }
    Platform::Vector2 MinSize() const { return _minSize; }
    void SetMinSize(Platform::Vector2 scale) { _minSize = scale; }
    float ScaleDuration() const { return _scaleDuration; }
    void SetScaleDuration(float seconds) { _scaleDuration = seconds; }
    // ----

    void StartAnimation();
    void StopAnimation();
    bool IsAnimating() const { return _animate; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Update() override;

private:
    Platform::Ref<Platform::GameObject> _rect;
    Platform::Vector2 _minSize{0.9f, 0.9f};
    float _scaleDuration = 0.1f;
    float _timer = 0.0f;
    bool _animate = false;
};

}  // namespace Game::Behaviours
