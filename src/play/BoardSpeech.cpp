/*
 * Words the board's state as short English sentences. The functions keep no state and touch no
 * game objects: everything they say comes from their arguments. Level, Move and Undone end with
 * the same list of numbers, built by Numbers, and Move takes its operator from OperatorWord.
 */
#include "play/BoardSpeech.h"

#include <algorithm>

namespace Game::Behaviours::BoardSpeech {
namespace {

// Joins the numbers in the order given, with the noun matching the count: {81} gives "Number 81."
// and {75, 100} gives "Numbers 75, 100."
std::string Numbers(const std::vector<int>& numbers) {
    std::string text = numbers.size() == 1 ? "Number " : "Numbers ";
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i ? ", " : "") + std::to_string(numbers[i]);
    return text + ".";
}

}  // namespace

std::string OperatorWord(OperationMode mode) {
    switch (mode) {
        case OperationMode::Add:
            return "plus";
        case OperationMode::Substract:
            return "minus";
        case OperationMode::Multiply:
            return "times";
        case OperationMode::Divide:
            return "divided by";
    }
    // Reached only by a value outside the four operators, which gets an empty word.
    return "";
}

std::string Level(int chapter, int level, int target, const std::vector<int>& numbers) {
    return "Chapter " + std::to_string(chapter) + ", level " + std::to_string(level) + ". Target " +
           std::to_string(target) + ". " + Numbers(numbers);
}

// Only exactly one takes the singular, so 0 reads "0 moves."
std::string MoveBudget(int moves) {
    return std::to_string(moves) + (moves == 1 ? " move." : " moves.");
}

std::string Clock(int seconds) {
    return std::to_string(seconds) + (seconds == 1 ? " second." : " seconds.");
}

std::string Selected(int number) {
    return std::to_string(number) + " selected";
}

std::string Move(const Models::SolutionStep& step, const std::vector<int>& before) {
    std::vector<int> after{step.Result};
    // Works on a copy, since the caller's list is constant and loses its operands here.
    std::vector<int> rest = before;
    // The two operands leave the board (one of each, should a number show twice).
    for (const int operand : {step.DigitOne, step.DigitTwo})
        if (const auto it = std::find(rest.begin(), rest.end(), operand); it != rest.end()) rest.erase(it);
    // For 6 plus 6 on a board of 6, 6, 3, each pass of the loop removes one 6. That leaves 3, and
    // the list reads "Numbers 12, 3." An operand that is not found removes nothing.
    after.insert(after.end(), rest.begin(), rest.end());
    return std::to_string(step.DigitOne) + " " + OperatorWord(step.Operator) + " " +
           std::to_string(step.DigitTwo) + " is " + std::to_string(step.Result) + ". " + Numbers(after);
}

std::string Undone(const std::vector<int>& numbers) {
    return "Move undone. " + Numbers(numbers);
}

std::string End(bool success, int stars, int maxStars, long long distance) {
    // A failed level ignores the stars and the distance.
    if (!success) return "Level failed.";
    return "Level complete. " + std::to_string(stars) + " of " + std::to_string(maxStars) + " stars, " +
           (distance == 0 ? std::string("on target") : std::to_string(distance) + " away") + ".";
}

}  // namespace Game::Behaviours::BoardSpeech
