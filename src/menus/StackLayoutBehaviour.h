#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Platform {
class GameObject;
}

namespace Game::Behaviours {

// Lays its active children out down its object in sibling order, each with
// its top `_pitch` below the one before, as a layout group would; it lays
// them out again whenever their order or which of them show changes.
class StackLayoutBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    float _pitch = 0.0f;  // design units from one child's top to the next
    // ----

    void Arrange();

protected:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override;

private:
    std::vector<Platform::GameObject*> ShownChildren() const;

    std::vector<Platform::GameObject*> _arranged;
};

}  // namespace Game::Behaviours
