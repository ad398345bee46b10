#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

// Base of the settings toggles' parts. While active it follows the toggle's
// value; on activation it applies the current value once, so the view and
// the setting agree. Toggles hold no state of their own.
class ToggleExtensionBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    // The toggle served; when unset, the toggle on the same object.
    Platform::Toggle* GetToggle() const { return _toggle.Get(); }
    void SetToggle(Platform::Toggle* toggle) { Platform::UiTree::SetRef(_toggle, toggle); }
    // ----

    virtual void OnValueChanged(bool value) = 0;
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    ToggleExtensionBehaviour() = default;
    ToggleExtensionBehaviour(const ToggleExtensionBehaviour& other)
        : Platform::Component(other), _toggle(other._toggle) {}

    void OnEnable() override;
    void OnDisable() override;

    Platform::Toggle* ServedToggle();

    Platform::Ref<Platform::Toggle> _toggle;

private:
    Platform::ScopedConnection _valueChanged;
};

}  // namespace Game::Behaviours
