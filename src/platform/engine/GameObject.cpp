/*
 * Builds and rearranges the object tree. An object in a scene is owned by one list, its parent's
 * children or its scene's roots, and _parent and _scene together tell which; a detached root has
 * neither and is owned by whoever holds its unique_ptr. Moving an object means taking it out of
 * one list and pushing it into another, so raw pointers to it stay valid. Creating, reparenting or
 * switching an object ends in Engine::RefreshActivation, called once the links are in place.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace Platform {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children go first, so this object's components still exist while the subtree is torn down.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    // A child takes its parent's scene, which is null under a detached parent, and can be made
    // without an engine. A root needs one: Instance() throws when there is none.
    if (parent) {
        raw->_parent = parent;
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(obj));
        if (Engine* e = Engine::Current()) e->RefreshActivation(raw);
        return raw;
    }
    Engine& engine = Engine::Instance();
    Scene* scene = engine.NewRootTarget();
    raw->_scene = scene;
    scene->_roots.push_back(std::move(obj));
    engine.RefreshActivation(raw);
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (Engine* e = Engine::Current()) e->RefreshActivation(this);
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

// An object counts as its own child here; SetParent relies on that to refuse parenting an object
// to itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

// Returns a snapshot, so the caller may add or move children while walking it; the pointers do not
// keep the objects alive.
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (const auto& c : _children) out.push_back(c.get());
    return out;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : _children)
        if (c->_name == name) return c.get();
    return nullptr;
}

Component* GameObject::ComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return _components[static_cast<size_t>(index)].get();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
    // The parent must be tested first, because a child in a scene has _scene set too but is not
    // among the roots.
    if (_parent) return _parent->_children;
    if (_scene) return _scene->_roots;
    throw std::logic_error("A detached root object has no owner list");
}

// Leaves _parent and _scene unchanged, so the caller must set the new links and store the returned
// pointer, or the object dies with it.
std::unique_ptr<GameObject> GameObject::TakeFromOwner() {
    if (!_parent && !_scene) return nullptr;
    auto& list = OwnerList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

int GameObject::SiblingIndex() const {
    if (!_parent && !_scene) return 0;
    auto& list = const_cast<GameObject*>(this)->OwnerList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent && !_scene) return;
    auto& list = OwnerList();
    const int from = SiblingIndex();
    // The index is the final position, clamped to the list: with four siblings, -5 gives 0 and 9
    // gives 3.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto first = list.begin();
    if (from < to) {
        // Moving A in A B C D from 0 to 2 rotates the first three entries and gives B C A D; the
        // others keep their order.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this))
        throw std::invalid_argument("An object cannot be parented to itself or to one of its children");
    if (!_parent && !_scene)
        throw std::invalid_argument("A detached object cannot be moved into a scene; use Instantiate");
    // Reached by a child inside a detached tree: it has a parent but no scene whose roots could
    // take it.
    if (!parent && !_scene)
        throw std::invalid_argument("A detached object cannot become a root: it has no scene");
    if (_destroying) return;
    if (parent && parent->_destroying) {
        Log::Error("Cannot move '" + _name + "' under '" + parent->_name + "', which is being destroyed");
        return;
    }
    // World values are read before the move, while the old parent chain still applies. Without
    // keepWorld the local values stay and the object shifts with its new parent.
    Vector2 worldPos;
    float worldRot = 0.0f;
    Vector2 worldScale;
    if (keepWorld) {
        worldPos = _transform.WorldPosition();
        worldRot = _transform.WorldRotation();
        worldScale = _transform.WorldScale();
    }
    // Must run before _parent changes, since the owner list is found through it.
    std::unique_ptr<GameObject> self = TakeFromOwner();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
        SetSceneRecursive(parent->_scene);
    } else {
        _scene->_roots.push_back(std::move(self));
    }
    _transform.MarkDirty();
    if (keepWorld) {
        const float parentRot = parent ? parent->_transform.WorldRotation() : 0.0f;
        const Vector2 parentScale = parent ? parent->_transform.WorldScale() : Vector2::One();
        _transform.SetLocalRotation(worldRot - parentRot);
        // Local scale is world scale divided by the parent's: 2 under a parent of 4 becomes 0.5. A
        // zero parent axis cannot be divided by, so the world value is used as it is.
        _transform.SetLocalScale({parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                                  parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y});
        _transform.SetWorldPosition(worldPos);
    }
    if (Engine* e = Engine::Current()) e->RefreshActivation(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer is set before Sync, so the component already knows its object when the
    // engine handles it. On an inactive object Sync is skipped.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (Engine* e = Engine::Current(); e && _activeInHierarchy) e->Sync(raw);
}

}  // namespace Platform
