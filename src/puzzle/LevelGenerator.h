#pragma once

#include <map>
#include <utility>
#include <vector>

namespace Game::PuzzleGenerator {

struct GeneratedLevel {
    int target;
    std::vector<int> numbers;  // six, in tile order
};

class LevelGenerator {
public:
    // The same (seed, difficulty, generationArray) gives the same level on every
    // device. difficulty 1..6; generationArray selects the number pool, 0 or 1.
    // Throws std::invalid_argument for anything else.
    static GeneratedLevel GenerateLevel(int seed, int difficulty, int generationArray = 0);

    // Difficulty -> inclusive (minimum, maximum) target.
    static const std::map<int, std::pair<int, int>>& TargetRanges();

    // The numbers a level draws from, in the order the shuffle starts from.
    static std::vector<int> NumberPool(int generationArray);
};

}  // namespace Game::PuzzleGenerator
