/*
 * Moves copies of a template between a ready list and a handed-out list, making a new copy only
 * when the ready list has run out. Both lists hold handles rather than ownership, so entries whose
 * object was destroyed elsewhere are purged before a list is used.
 */
#include "framework/poolsystem/SceneObjectPool.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Essentials::PoolSystem {

using Platform::GameObject;
using Platform::Ref;

// `_name` is stored separately so that it can still be reported after the template is gone. A copy
// that could not be made is not listed.
SceneObjectPool::SceneObjectPool(GameObject* obje, GameObject* poolParent, int initialObjectCount)
    : _obje(obje), _poolParent(poolParent), _name(obje != nullptr ? obje->Name() : std::string()) {
    for (int i = 0; i < initialObjectCount; ++i)
        if (GameObject* copy = MakeCopy()) _deactiveObjects.emplace_back(copy);
}

GameObject* SceneObjectPool::MakeCopy() {
    GameObject* templ = _obje.Get();
    if (templ == nullptr) {
        Platform::Log::Error("Pool template of " + _name + " is gone");
        return nullptr;
    }
    GameObject* copy = Platform::Instantiate(*templ, _poolParent.Get());
    // The controller looks up pools by object name, so a copy under another name would not find
    // its way back.
    copy->SetName(_name);
    return copy;
}

void SceneObjectPool::DropDestroyed(std::vector<Ref<GameObject>>& list) {
    // The empty handle is tested first, because the second test dereferences it.
    std::erase_if(list, [](const Ref<GameObject>& r) { return !r || r->IsPendingDestroy(); });
}

GameObject* SceneObjectPool::GetObject(GameObject* parent) {
    // Copies destroyed by someone else cannot be handed out again.
    DropDestroyed(_deactiveObjects);
    GameObject* obj = nullptr;
    if (_deactiveObjects.empty()) {
        obj = MakeCopy();
        // Leaves before the active list is touched, so a failed request records nothing.
        if (obj == nullptr) return nullptr;
    } else {
        obj = _deactiveObjects.front().Get();
        _deactiveObjects.erase(_deactiveObjects.begin());
    }
    // Listed before activation, so code that runs during SetActive can already return the object.
    _activeObjects.emplace_back(obj);
    obj->SetParent(parent);
    obj->SetActive(true);
    return obj;
}

void SceneObjectPool::ReturnObjectToPool(GameObject* obj) {
    DropDestroyed(_activeObjects);
    auto it = std::find_if(_activeObjects.begin(), _activeObjects.end(),
                           [obj](const Ref<GameObject>& r) { return obj != nullptr && r == obj; });
    // Covers null, foreign objects and a second return, none of which may enter the ready list.
    if (it == _activeObjects.end()) return;
    _activeObjects.erase(it);
    obj->SetActive(false);
    obj->SetParent(_poolParent.Get());
    _deactiveObjects.emplace_back(obj);
}

}  // namespace Essentials::PoolSystem
