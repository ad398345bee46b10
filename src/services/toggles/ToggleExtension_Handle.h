/*
 * Declares a toggle part that holds a knob and its two resting points. The base calls
 * OnValueChanged on activation and on value changes, and the override picks the point from the
 * value alone, so no position is remembered here.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiTree.h"
#include "services/toggles/ToggleExtensionBehaviour.h"

namespace Game::Behaviours {

// Puts a toggle's knob on its on or off point (at once).
class ToggleExtension_Handle : public Platform::Clonable<ToggleExtension_Handle, ToggleExtensionBehaviour> {
public:
    // ---- set in the scene ----
    Platform::GameObject* Handle() const { return _handle.Get(); }
    // Stores the reference without moving the knob; it is placed at the next OnValueChanged.
    void SetHandle(Platform::GameObject* handle) { Platform::UiTree::SetRef(_handle, handle); }
    Platform::GameObject* OnPoint() const { return _onPoint.Get(); }
    void SetOnPoint(Platform::GameObject* point) { Platform::UiTree::SetRef(_onPoint, point); }
    Platform::GameObject* OffPoint() const { return _offPoint.Get(); }
    void SetOffPoint(Platform::GameObject* point) { Platform::UiTree::SetRef(_offPoint, point); }
    // ----

    void OnValueChanged(bool value) override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    // When the knob or the point for the current value is missing, the knob stays where it is.
    Platform::Ref<Platform::GameObject> _handle;
    Platform::Ref<Platform::GameObject> _onPoint;
    Platform::Ref<Platform::GameObject> _offPoint;
};

}  // namespace Game::Behaviours
