#pragma once

#include <functional>
#include <string_view>

#include "framework/behaviours/ComponentBase.h"
#include "framework/lock/Locker.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace Generics::Behaviours {

// A component whose object's visibility is the conjunction of its callers'
// wishes: each hides it under its own key, and it shows again only when
// every key that hid it has shown it.
class Entity : public Platform::Clonable<Entity, ComponentBase> {
public:
    Platform::Event<Entity*, bool> ActiveStateChanging;
    Platform::Event<Entity*, bool> ActiveStateChanged;

    Entity() = default;
    Entity(const Entity& other) : Platform::Clonable<Entity, ComponentBase>(other) {}

    bool IsActive() const { return _isActive; }
    bool ActiveSelf() const { return gameObject().ActiveSelf(); }
    bool IsActiveInHierarchy() const { return gameObject().ActiveInHierarchy(); }
    // The animate flag of the last SetActive call.
    bool Animate() const { return _animate; }

    // true: show (at once when no key holds it, else release `key`);
    // false: hide under `key`.
    virtual void SetActive(bool value, std::string_view key = "default", bool animate = true);
    // Runs `action` once, at the next ActiveStateChanged.
    void DoAfterActiveStateChanged(std::function<void()> action);

protected:
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Initialize() override;

    virtual void OnActiveLockStatusChanged(bool locked);
    virtual void InternalActive(bool activate);

    // For entities that animate in and report when they are fully shown.
    void SetIsActive(bool value) { _isActive = value; }

    Utility::Lock::Locker _activeLocker;

private:
    bool _isActive = false;
    bool _animate = true;
    Platform::ScopedConnection _activeLockListener;  // from Initialize to OnDestroy
};

}  // namespace Generics::Behaviours
