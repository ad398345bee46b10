#pragma once

#include <string>
#include <vector>

#include "framework/poolsystem/Pool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Essentials::PoolSystem {

// Copies of one template object, made up front and afterwards only
// re-parented and toggled. Every copy carries exactly the template's name,
// which is how a returned object finds its pool.
class SceneObjectPool : public PoolBase {
public:
    // Makes `initialObjectCount` copies under `poolParent` (none: scene
    // roots); they keep the template's active state.
    SceneObjectPool(Platform::GameObject* obje, Platform::GameObject* poolParent, int initialObjectCount = 1);

    // A ready copy, or a new one when none is ready, moved under `parent`
    // (none: the scene root) and activated. Null only when the template is
    // gone and nothing is ready.
    Platform::GameObject* GetObject(Platform::GameObject* parent = nullptr);
    // Deactivates a handed-out copy and puts it back under the pool parent;
    // anything else is ignored.
    void ReturnObjectToPool(Platform::GameObject* obj);

    const std::string& Name() const { return _name; }
    const std::vector<Platform::Ref<Platform::GameObject>>& ActiveObjects() const { return _activeObjects; }
    const std::vector<Platform::Ref<Platform::GameObject>>& DeactiveObjects() const {
        return _deactiveObjects;
    }

private:
    Platform::GameObject* MakeCopy();
    static void DropDestroyed(std::vector<Platform::Ref<Platform::GameObject>>& list);

    Platform::Ref<Platform::GameObject> _obje;
    Platform::Ref<Platform::GameObject> _poolParent;
    std::string _name;
    std::vector<Platform::Ref<Platform::GameObject>> _activeObjects;
    std::vector<Platform::Ref<Platform::GameObject>> _deactiveObjects;
};

}  // namespace Essentials::PoolSystem
