/*
 * Passes a component's state changes and routine calls on to the running engine, which keeps the
 * lists and routine records. Most calls do nothing when Engine::Current() is null, so a component
 * may outlive the engine; StartRoutine goes through Instance(), which throws instead.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Platform {

Component::~Component() {
    if (Engine* e = Engine::Current()) e->ForgetComponent(this);
}

RectTransform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object the flag alone changes; Sync reads it when the object is next
    // activated.
    if (_gameObject && _gameObject->ActiveInHierarchy())
        if (Engine* e = Engine::Current()) e->Sync(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Instance().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine* e = Engine::Current()) e->StopRoutine(this, handle);
}

void Component::StopAllRoutines() {
    if (_routineCount == 0) return;
    if (Engine* e = Engine::Current()) e->StopRoutinesOf(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    Engine* e = Engine::Current();
    return e && e->IsRoutineRunning(this, handle);
}

}  // namespace Platform
