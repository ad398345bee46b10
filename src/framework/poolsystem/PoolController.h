#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/poolsystem/Pool.h"
#include "framework/poolsystem/SceneObjectPool.h"
#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Essentials::PoolSystem {

// A caller's int key for a typed pool; a type of its own so that the keyed
// CreatePool is never confused with the one taking an object count.
struct PoolKey {
    int value = 0;
};

// The app-wide keeper of pools: typed pools by element type or by int key,
// and scene-object pools by template name. Its object is kept across scene
// loads from its creation on; the pools live as long as it does.
class PoolController : public Utilities::SingletonBehaviour<PoolController> {
public:
    // ---- Set in the scene ----
    // Default parent of scene-object pools' ready copies.
    Platform::Ref<Platform::GameObject> _poolParent;
    // --------------------------

    // The typed pool for T, made on the first request; later calls return it
    // unchanged and ignore their count and initializer.
    template <typename T>
    Pool<T>* CreatePool(int initialObjectCount = 1, typename Pool<T>::Initializer initializer = {}) {
        auto& slot = TypePools[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Pool<T>>(initialObjectCount, std::move(initializer));
        return static_cast<Pool<T>*>(slot.get());
    }

    // The typed pool under `key`, made on the first request; null when the
    // key holds a pool of another element type.
    template <typename T>
    Pool<T>* CreatePool(PoolKey key, int initialObjectCount = 1,
                        typename Pool<T>::Initializer initializer = {}) {
        auto& slot = HashPools[key.value];
        if (!slot) slot = std::make_unique<Pool<T>>(initialObjectCount, std::move(initializer));
        return dynamic_cast<Pool<T>*>(slot.get());
    }

    // The pool for the template's name, made with `parent` (or the scene's
    // pool parent) when there is none yet.
    SceneObjectPool* CreateSceneObjectPool(Platform::GameObject* obje, int initialObjectCount = 1,
                                           Platform::GameObject* parent = nullptr);
    // A copy of `obje`, active, under `parent`; null with "Pool doesn't
    // exists!" when no pool has the template's name.
    Platform::GameObject* GetSceneObject(Platform::GameObject* obje, Platform::GameObject* parent = nullptr);
    // The object's own name selects the pool.
    void ReturnSceneObjectToPool(Platform::GameObject* obje);
    bool TryGetSceneObjectPool(std::string_view id, SceneObjectPool*& pool) const;

    std::map<int, std::unique_ptr<PoolBase>> HashPools;
    std::map<std::type_index, std::unique_ptr<PoolBase>> TypePools;
    std::map<std::string, std::unique_ptr<SceneObjectPool>, std::less<>> SceneObjectPools;

protected:
    void Awake() override;
};

}  // namespace Essentials::PoolSystem
