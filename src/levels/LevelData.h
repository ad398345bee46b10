#pragma once

#include <string>
#include <vector>

#include "config/GameMode.h"

namespace Game::Behaviours {

// One level as all of level play sees it.
class LevelData {
public:
    LevelData() = default;
    LevelData(int targetNumber, std::vector<int> digits, std::string solution)
        : TargetNumber(targetNumber), Digits(std::move(digits)), Solution(std::move(solution)) {}
    LevelData(const LevelData&) = default;
    LevelData& operator=(const LevelData&) = default;
    virtual ~LevelData() = default;

    int TargetNumber = 0;
    std::vector<int> Digits;  // six starting numbers in tile-slot order
    std::string Solution;     // steps "a op b_"
    // Builders leave it Classic; the level controller sets the mode being played.
    GameMode Mode = GameMode::Classic;
};

}  // namespace Game::Behaviours
