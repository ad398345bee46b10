#pragma once

#include <string>
#include <vector>

#include "config/OperationMode.h"
#include "play/SolutionStep.h"

namespace Game::Behaviours {

// The lines a screen reader says for what the board shows.
namespace BoardSpeech {

// "plus", "minus", "times", "divided by".
std::string OperatorWord(OperationMode mode);
// "Chapter 2, level 3. Target 83. Numbers 75, 100, 3, 4, 6, 1."
std::string Level(int chapter, int level, int target, const std::vector<int>& numbers);
// What limits the level, said after it: "8 moves." or "40 seconds."
std::string MoveBudget(int moves);
std::string Clock(int seconds);
// "75 selected"
std::string Selected(int number);
// "75 plus 6 is 81. Numbers 81, 100, 3, 4, 1.": `before` are the numbers on
// the board as the move starts; the result comes first, then the others.
std::string Move(const Models::SolutionStep& step, const std::vector<int>& before);
// "Move undone. Numbers 75, 100, 3, 4, 6, 1."
std::string Undone(const std::vector<int>& numbers);
// "Level complete. 3 of 4 stars, 2 away." (or "on target"); "Level failed."
std::string End(bool success, int stars, int maxStars, long long distance);

}  // namespace BoardSpeech

}  // namespace Game::Behaviours
