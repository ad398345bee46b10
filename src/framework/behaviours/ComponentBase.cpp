/*
 * Turns enable requests made under keys into one enabled state: SetEnable changes the locker,
 * whose status event leads to InternalEnable.
 */
#include "framework/behaviours/ComponentBase.h"

namespace Generics::Behaviours {

void ComponentBase::Awake() {
    // SetEnable may have initialised the component before Awake, and a second run would subscribe
    // again.
    if (!_isInitialized) Initialize();
}

void ComponentBase::Initialize() {
    _enableLockListener =
        _enableLocker.StatusChanged.Subscribe(this, &ComponentBase::OnEnableLockStatusChanged);
    _isInitialized = true;
}

void ComponentBase::OnEnable() {
    EnableStateChanged.Raise(this, true);
}

void ComponentBase::OnDisable() {
    EnableStateChanged.Raise(this, false);
}

void ComponentBase::OnDestroy() {
    _enableLockListener.Disconnect();
}

void ComponentBase::SetEnable(bool value, std::string_view key) {
    if (!_isInitialized) Initialize();
    // With no key held there is nothing to release, so the state is applied directly.
    if (value && !_enableLocker.IsLocked()) {
        OnEnableLockStatusChanged(false);
        return;
    }
    _enableLocker.Lock(!value, key);
}

void ComponentBase::OnEnableLockStatusChanged(bool locked) {
    InternalEnable(!locked);
}

void ComponentBase::InternalEnable(bool enable) {
    SetEnabled(enable);
}

}  // namespace Generics::Behaviours
