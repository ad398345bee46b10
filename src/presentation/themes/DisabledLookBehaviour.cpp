/*
 * Sets a canvas group's alpha from the button's interactable state: at once on enabling, then by
 * comparing each frame with the state last applied.
 */
#include "presentation/themes/DisabledLookBehaviour.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"

namespace Game::Behaviours {

void DisabledLookBehaviour::OnEnable() {
    const Platform::Selectable* button = _button.Get();
    // Applied without comparing, as the group's alpha may not match the remembered state yet;
    // having no button counts as available.
    Apply(!button || button->IsInteractable());
}

// Canvas groups change without telling anyone, as the button itself finds.
void DisabledLookBehaviour::LateUpdate() {
    const Platform::Selectable* button = _button.Get();
    const bool available = !button || button->IsInteractable();
    if (available != _available) Apply(available);
}

void DisabledLookBehaviour::RemapReferences(const Platform::CloneMap& map) {
    _button = map.Map(_button.Get());
    _group = map.Map(_group.Get());
}

void DisabledLookBehaviour::Apply(bool available) {
    _available = available;
    if (Platform::CanvasGroup* group = _group.Get()) group->SetAlpha(available ? 1.0f : kDisabledAlpha);
}

}  // namespace Game::Behaviours
