/*
 * OnEnable hides the target and starts a routine that shows it after the delay; OnDisable stops
 * that routine, so a target still hidden then stays hidden until a later enable.
 */
#include "menus/DelayedElement.h"

#include "framework/extensions/ComponentExtensions.h"

namespace Game::Behaviours {

void DelayedElement::OnEnable() {
    Platform::GameObject* target = _target.Get();
    if (!target) return;
    target->SetActive(false);
    Platform::Ref<Platform::GameObject> shown = _target;
    _show = Essentials::Extensions::ComponentExtensions::DoAfterTime(
        this, _delay,
        [shown] {
            if (Platform::GameObject* object = shown.Get()) object->SetActive(true);
        },
        true);
}

void DelayedElement::OnDisable() {
    StopRoutine(_show);
}

}  // namespace Game::Behaviours
