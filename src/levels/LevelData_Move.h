#pragma once

#include "levels/LevelData.h"

namespace Game::Models {

// A Moves level: the record plus its move budget.
class LevelData_Move : public Behaviours::LevelData {
public:
    // Takes target, digits and solution; the mode is not carried over.
    explicit LevelData_Move(const Behaviours::LevelData& data)
        : Behaviours::LevelData(data.TargetNumber, data.Digits, data.Solution) {}

    int MoveCount = 0;
};

}  // namespace Game::Models
