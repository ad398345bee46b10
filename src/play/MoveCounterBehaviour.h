#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class BoardInputBlocker;

class DigitElement;
class LevelEntity;
class LevelExtension_Input;

// The move budget of a Moves level: every accepted move spends one; when the
// last one lands on anything but the target the level fails.
class MoveCounterBehaviour : public Platform::Component {
public:
    Platform::Event<int> MoveCountChanged;  // remaining moves

    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<LevelExtension_Input> _levelInput;
    Platform::Ref<BoardInputBlocker> _inputBlocker;
    float _delay = 0.3f;  // unscaled seconds between the last result and the failure
    // ----

    int MoveCount() const { return _moveCount; }
    int TotalMoves() const { return _totalMoves; }

    void OnOperationMade();
    void OnActiveDigitChanged(DigitElement* selected);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBlocker(bool shown);

    int _moveCount = 0;
    int _totalMoves = 0;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
