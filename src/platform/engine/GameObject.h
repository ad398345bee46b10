#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

class Scene;

// A node of the scene tree: a name, its own active flag, children in sibling order, a rect
// transform and the components it owns. Objects live in a scene (roots are owned by the scene,
// children by their parent) and are removed with Destroy; raw pointers stay valid until then, use
// Ref<GameObject> to keep one across frames. A "detached" object (CreateDetached) belongs to no
// scene, is never active in the hierarchy and serves as a template for Instantiate.
class GameObject final : public Object {
public:
    // A new object under parent, or a root of the active scene (of the scene being built while a
    // scene builder runs). Needs a running Engine unless parent is detached.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A template object owned by the caller; its components are never awoken.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    // First object active in the hierarchy with this name in the loaded scenes (depth first, in
    // scene and sibling order); objects waiting to be destroyed are skipped.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const {
        return _activeInHierarchy;
    }                             // own flag and every parent's, in an activated scene
    void SetActive(bool active);  // fires OnEnable/OnDisable down the tree; deactivation stops routines
    bool IsDetached() const { return _scene == nullptr; }
    Scene* scene() const { return _scene; }  // null for a detached tree

    RectTransform& transform() { return _transform; }
    const RectTransform& transform() const { return _transform; }

    GameObject* Parent() const { return _parent; }
    GameObject* Root();
    // Re-parents (null = root of its own scene); keepWorld keeps the world position, rotation and
    // scale. Throws std::invalid_argument for a cycle or for moving a detached root into a scene.
    void SetParent(GameObject* parent, bool keepWorld = false);
    bool IsChildOf(const GameObject* ancestor) const;  // true for ancestor itself too
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;               // null when out of range
    std::vector<GameObject*> Children() const;           // a snapshot in sibling order
    GameObject* FindChild(std::string_view name) const;  // direct child by name, active or not
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Constructs T with args and attaches it; Awake and OnEnable run before this returns when the
    // object is active in the hierarchy.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (includeInactive || o->_activeInHierarchy)
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component* ComponentAt(int index) const;

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend GameObject* Instantiate(const GameObject& original, GameObject* parent);
    friend void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : _children) child->CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& OwnerList();
    std::unique_ptr<GameObject> TakeFromOwner();
    void SetSceneRecursive(Scene* scene);

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    RectTransform _transform{*this};
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// Maps originals to their copies during Instantiate (see Component::RemapReferences).
class CloneMap {
public:
    // The copy of original when it lies in the copied tree, else original itself.
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = _map.find(static_cast<const Object*>(original));
        return it == _map.end() ? original : static_cast<T*>(it->second);
    }

private:
    friend GameObject* Instantiate(const GameObject& original, GameObject* parent);
    std::unordered_map<const Object*, Object*> _map;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

// Deep copy of original's tree (names, active flags, transforms, components through Clone) under
// parent, or as a root of the active scene; the copy's root is named "<name>(Clone)". Throws
// std::invalid_argument, leaving nothing behind, when a component cannot be cloned.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
// Copies the component's object and returns the matching component of the copy.
template <class T>
T* Instantiate(const T& component, GameObject* parent = nullptr) {
    static_assert(std::is_base_of_v<Component, T>);
    const GameObject& source = component.gameObject();
    int index = 0;
    for (; index < source.ComponentCount(); ++index)
        if (source.ComponentAt(index) == &component) break;
    GameObject* copy = Instantiate(source, parent);
    return static_cast<T*>(copy->ComponentAt(index));
}

// Removes an object (with its children) or a component at the end of the frame: OnDisable and
// OnDestroy run then, and its handles read as none from then on. Null is ignored.
void Destroy(Object* object);
// The same at once. Inside an engine callback it takes effect as soon as that callback returns,
// so the tree is never changed while the engine walks it.
void DestroyImmediate(Object* object);
// Moves a root object into the scene that scene loads never unload. Children are refused (logged).
void DontDestroyOnLoad(GameObject* object);

namespace detail {
// Calls visit for each component on objects active in the hierarchy (or all, when includeInactive)
// in the loaded scenes, skipping those waiting to be destroyed, until visit answers false.
void VisitComponents(bool includeInactive, bool (*visit)(void*, Component*), void* context);
}  // namespace detail

// First component of type T on an active object in the loaded scenes, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::VisitComponents(
        includeInactive,
        [](void* ctx, Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) {
                *static_cast<T**>(ctx) = t;
                return false;
            }
            return true;
        },
        &found);
    return found;
}
// Every component of type T on active objects in the loaded scenes.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    detail::VisitComponents(
        includeInactive,
        [](void* ctx, Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
            return true;
        },
        &found);
    return found;
}

}  // namespace Platform
