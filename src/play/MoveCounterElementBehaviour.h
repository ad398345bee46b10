#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class MoveCounterBehaviour;
class MultiDigitCalenderElementBehaviour;

// Shows the remaining moves on the flip-digit display.
class MoveCounterElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<MoveCounterBehaviour> _moveCounter;
    Platform::Ref<MultiDigitCalenderElementBehaviour> _calenderElement;
    // ----

    void OnMoveCountChanged(int count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
