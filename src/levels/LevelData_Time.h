#pragma once

#include "levels/LevelData.h"

namespace Game::Models {

// A Countdown level: the record plus its time limit.
class LevelData_Time : public Behaviours::LevelData {
public:
    // Takes target, digits and solution; the mode is not carried over.
    explicit LevelData_Time(const Behaviours::LevelData& data)
        : Behaviours::LevelData(data.TargetNumber, data.Digits, data.Solution) {}

    float Time = 0.0f;  // seconds
};

}  // namespace Game::Models
