#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class DigitElement;
class LevelEntity;
class OperatorElement;

// Tells a screen reader what the board shows as it changes: the level when
// it is placed, each selection and operator, each move with the numbers it
// leaves, an undo, and the result at the end.
class BoardAnnouncerBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlaced(bool reload);
    void OnSelection(DigitElement* tile);
    void OnOperator(OperatorElement* op);
    void OnMove();
    void OnUndo();
    void OnEnd(bool success);
    std::vector<int> BoardNumbers() const;

    std::optional<int> _arriving;  // the result of the move under way, selected on arrival
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
