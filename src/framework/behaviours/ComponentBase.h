#pragma once

#include <string_view>

#include "framework/lock/Locker.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Generics::Behaviours {

// A component whose enabled state follows a lock: each caller disables it
// under its own key, and it is enabled again only when no key holds it.
class ComponentBase : public Platform::Component {
public:
    // (component, true) when it becomes active, (component, false) when not.
    Platform::Event<ComponentBase*, bool> EnableStateChanged;

    bool IsInitialized() const { return _isInitialized; }

    // true: enable (at once when no key holds it, else release `key`);
    // false: disable under `key`.
    virtual void SetEnable(bool value, std::string_view key = "default");

protected:
    ComponentBase() = default;
    // A copy starts uninitialised with free locks, as a fresh component.
    ComponentBase(const ComponentBase& other) : Platform::Component(other) {}

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnEnableLockStatusChanged(bool locked);
    virtual void Initialize();
    virtual void InternalEnable(bool enable);

    Utility::Lock::Locker _enableLocker;

private:
    bool _isInitialized = false;
    Platform::ScopedConnection _enableLockListener;  // from Initialize to OnDestroy
};

}  // namespace Generics::Behaviours
