/*
 * Shows or hides the object through a second locker, separate from the one for enabling. SetActive
 * changes that locker, its status event reaches InternalActive, and the enable and disable
 * callbacks then raise the events.
 */
#include "framework/behaviours/Entity.h"

#include <memory>

namespace Generics::Behaviours {

void Entity::Initialize() {
    _activeLockListener = _activeLocker.StatusChanged.Subscribe(this, &Entity::OnActiveLockStatusChanged);
    ComponentBase::Initialize();
}

void Entity::SetActive(bool value, std::string_view key, bool animate) {
    if (!IsInitialized()) Initialize();
    // Stored before the state changes, so code running during the change reads this call's flag
    // from Animate().
    _animate = animate;
    if (value) {
        if (gameObject().ActiveSelf()) return;
        if (!_activeLocker.IsLocked()) {
            OnActiveLockStatusChanged(false);
            return;
        }
    }
    _activeLocker.Lock(!value, key);
}

void Entity::OnActiveLockStatusChanged(bool locked) {
    InternalActive(!locked);
}

void Entity::InternalActive(bool activate) {
    gameObject().SetActive(activate);
}

void Entity::OnEnable() {
    ComponentBase::OnEnable();
    ActiveStateChanging.Raise(this, true);
}

void Entity::OnDisable() {
    ComponentBase::OnDisable();
    // Cleared before the event, so its listeners already see IsActive() as false.
    _isActive = false;
    ActiveStateChanged.Raise(this, false);
}

void Entity::DoAfterActiveStateChanged(std::function<void()> action) {
    // Shared because the handler must disconnect itself, yet the connection is only known once
    // Subscribe returns.
    auto connection = std::make_shared<Platform::Connection>();
    *connection = ActiveStateChanged.Subscribe([connection, action = std::move(action)](Entity*, bool) {
        // Disconnecting first keeps the action from running again if it causes another state
        // change.
        connection->Disconnect();
        if (action) action();
    });
}

void Entity::OnDestroy() {
    ComponentBase::OnDestroy();
    _activeLockListener.Disconnect();
}

}  // namespace Generics::Behaviours
