#pragma once

#include <cstddef>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Platform {

class GameObject;
class RectTransform;
class CloneMap;

// Base of every behaviour attached to a GameObject (created only by GameObject::AddComponent).
//
// Lifecycle, in this order, all on the main thread:
//   Awake        once, when the object is (or first becomes) active in the hierarchy; a component
//                added to an inactive object, or built into a scene that is not activated yet,
//                is awoken later, when that happens. Scene builders therefore set fields before Awake.
//   OnEnable     each time it becomes active (enabled AND object active in hierarchy)
//   Start        once, at the start of the first frame in which it is active, before its first
//                FixedUpdate/Update (components enabled during a frame start on the next one)
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while active and started
//   OnDisable    each time it stops being active (disable, object or parent deactivated, destroy)
//   OnDestroy    once, when it is destroyed, if it was ever awoken
// OnEnable and OnDisable fire exactly once per change. Exceptions thrown from any callback are
// logged as errors and never reach the frame loop.
//
// Components are copied by Instantiate through Clone(); derive through Clonable<T> to get it.
// The copy constructor copies only the enabled flag of the engine state.
// Do not use gameObject() in constructors: the component is attached afterwards (use Awake).
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }  // the object it is attached to
    RectTransform& transform() const;                        // that object's rect transform
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);  // fires OnEnable/OnDisable when this changes whether it is active
    bool IsActiveAndEnabled() const { return _enabledCalled; }  // OnEnable ran and OnDisable has not since

    // Starts a routine hosted here; it runs at once up to its first wait. Refused (logged, invalid
    // handle) when the object is not active in the hierarchy. Routines keep running while only the
    // component is disabled, and stop when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one of this component's routines; stale or foreign handles are ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    template <class T>
    T* GetComponent() const;  // shorthand for gameObject().GetComponent<T>()

    // Copy used by Instantiate; null means this type cannot be cloned (Instantiate then throws).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on each clone after the whole tree is copied, before it is awoken: re-point fields
    // that referred into the original tree (map.Map(ptr) gives the copy, or ptr itself).
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

protected:
    Component() = default;
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}
    Component& operator=(const Component&) { return *this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;
    friend GameObject* Instantiate(const GameObject& original, GameObject* parent);

    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;
    bool _started = false;
    bool _destroying = false;
    bool _destroyCalled = false;
    bool _startQueued = false;
    std::size_t _activeSlot = kNoSlot;
    std::size_t _startSlot = kNoSlot;
    int _routineCount = 0;
};

// Gives a component type the Clone() that Instantiate needs, through its copy constructor:
//   class Spinner : public Clonable<Spinner> { ... };
//   class Special : public Clonable<Special, BaseBehaviour> { ... };  // BaseBehaviour derives Component
template <class Derived, class Base = Component>
class Clonable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    Clonable() = default;
    Clonable(const Clonable&) = default;
};

}  // namespace Platform
