/*
 * Routes scene objects to their pools by name: a pool is created under its template's name, and
 * objects are later borrowed and returned by looking up their own name in the same map. Creation
 * must come first, since borrowing does not make a missing pool.
 */
#include "framework/poolsystem/PoolController.h"

#include "platform/log/Log.h"

namespace Essentials::PoolSystem {

using Platform::GameObject;

void PoolController::Awake() {
    if (gameObject().Parent() == nullptr) Platform::DontDestroyOnLoad(&gameObject());
}

// An existing pool of that name is returned as it is, even for a different template object, and
// the count and parent are then ignored.
SceneObjectPool* PoolController::CreateSceneObjectPool(GameObject* obje, int initialObjectCount,
                                                       GameObject* parent) {
    if (obje == nullptr) return nullptr;
    auto it = SceneObjectPools.find(obje->Name());
    if (it != SceneObjectPools.end()) return it->second.get();
    auto pool = std::make_unique<SceneObjectPool>(obje, parent != nullptr ? parent : _poolParent.Get(),
                                                  initialObjectCount);
    // Taken before the move empties `pool`; the address stays valid because the map's unique_ptr
    // owns the same object.
    SceneObjectPool* raw = pool.get();
    SceneObjectPools.emplace(obje->Name(), std::move(pool));
    return raw;
}

GameObject* PoolController::GetSceneObject(GameObject* obje, GameObject* parent) {
    // A null template is treated like an unknown name, so it also logs the error and yields null.
    auto it = obje != nullptr ? SceneObjectPools.find(obje->Name()) : SceneObjectPools.end();
    if (it == SceneObjectPools.end()) {
        Platform::Log::Error("Pool doesn't exists!");
        return nullptr;
    }
    return it->second->GetObject(parent);
}

void PoolController::ReturnSceneObjectToPool(GameObject* obje) {
    if (obje == nullptr) return;
    auto it = SceneObjectPools.find(obje->Name());
    // An object no pool knows is left as it is rather than failing the caller.
    if (it == SceneObjectPools.end()) {
        Platform::Log::Error("Pool doesn't exists!");
        return;
    }
    it->second->ReturnObjectToPool(obje);
}

// `pool` is written in both cases, and becomes null when the name is unknown.
bool PoolController::TryGetSceneObjectPool(std::string_view id, SceneObjectPool*& pool) const {
    auto it = SceneObjectPools.find(id);
    pool = it != SceneObjectPools.end() ? it->second.get() : nullptr;
    return pool != nullptr;
}

}  // namespace Essentials::PoolSystem
