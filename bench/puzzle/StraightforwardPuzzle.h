#pragma once

#include <string>
#include <vector>

#include "puzzle/LevelGenerator.h"

// The textbook version of the puzzle searches (a new list per pair, the
// expression string built at every step), kept as the yardstick the product's
// searches are timed against.
namespace Straightforward {

bool Dfs(std::vector<int>& numbers, int target);
bool IsReachable(int target, const std::vector<int>& numbers);
void DfsFindSolution(std::vector<int>& numbers, int target, int& closestDifference, std::string& bestSolution,
                     const std::string& currentExpression);
std::string FindBestSolution(int target, const std::vector<int>& numbers);
Game::PuzzleGenerator::GeneratedLevel GenerateLevel(int seed, int difficulty, int generationArray = 0);

}  // namespace Straightforward
