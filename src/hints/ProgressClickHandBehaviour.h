#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace Game::Behaviours {

class HandIndicatorElement;

// The hand of the progress-map pointer: while active it points at `_point`,
// and only while that object is shown (the map's button appears only once
// the game has a map to open).
class ProgressClickHandBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _point;  // what to point at
    Platform::Ref<HandIndicatorElement> _handIndicator;
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Follow();

    bool _shown = false;
    Platform::Vector2 _pointedAt;
};

}  // namespace Game::Behaviours
