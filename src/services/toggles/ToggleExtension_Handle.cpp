/*
 * Moves the handle to the anchored position of one of two marker objects, picked by the toggle's
 * value.
 */
#include "services/toggles/ToggleExtension_Handle.h"

#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

void ToggleExtension_Handle::OnValueChanged(bool value) {
    Platform::GameObject* handle = _handle.Get();
    Platform::GameObject* point = (value ? _onPoint : _offPoint).Get();
    // The position is copied unconverted, so the handle lands on the point only if both are
    // measured from the same origin.
    if (handle && point) handle->transform().SetAnchoredPosition(point->transform().AnchoredPosition());
}

void ToggleExtension_Handle::RemapReferences(const Platform::CloneMap& map) {
    // The base maps the toggle reference, which this override would otherwise leave out.
    ToggleExtensionBehaviour::RemapReferences(map);
    Platform::UiTree::SetRef(_handle, map.Map(_handle.Get()));
    Platform::UiTree::SetRef(_onPoint, map.Map(_onPoint.Get()));
    Platform::UiTree::SetRef(_offPoint, map.Map(_offPoint.Get()));
}

}  // namespace Game::Behaviours
