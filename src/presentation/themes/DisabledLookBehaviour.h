#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class CanvasGroup;
class Selectable;
}  // namespace Platform

namespace Game::Behaviours {

// A button that cannot be pressed fades whole (face, icon and caption) to a
// part of its opacity, so it reads as unavailable in both looks instead of
// darker, as if pressed. It follows the button's state, canvas groups above
// included, and touches the look only when that state changes.
class DisabledLookBehaviour : public Platform::Clonable<DisabledLookBehaviour> {
public:
    static constexpr float kDisabledAlpha = 0.4f;

    // ---- set in the scene ----
    Platform::Ref<Platform::Selectable> _button;
    Platform::Ref<Platform::CanvasGroup> _group;  // on the button's object
    // ----

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply(bool available);

    bool _available = true;
};

}  // namespace Game::Behaviours
