#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Game::Behaviours {

class MoveCounterBehaviour;
class MultiDigitCalenderElementBehaviour;

// Shows the remaining moves on the flip-digit display.
class MoveCounterElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<MoveCounterBehaviour> _moveCounter;
    Platform::Ref<MultiDigitCalenderElementBehaviour> _calenderElement;
    // The digits grow to the left of a fixed point with the caption after
    // them; the group is moved half a digit right for each digit beyond the
    // first, so it stays centred whatever the count. May be absent.
    Platform::Ref<Platform::GameObject> _centeredGroup;
    float _oneDigitX = 0.0f;                 // the group's anchored x with one digit shown
    float _digitPitch = 80.0f;               // from one digit to the next
    Platform::Ref<Platform::Text> _caption;  // "MOVES", "MOVE" for one; may be absent
    // ----

    void OnMoveCountChanged(int count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
