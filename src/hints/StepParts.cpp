/*
 * Splits a step at its first two spaces and accepts it only when both outer pieces are numbers and
 * the middle is a known sign.
 */
#include "hints/StepParts.h"

#include <charconv>

namespace Game::Behaviours {

namespace {

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first unusable character, so "2a" reads 2 but ends short and is
    // refused; a number too large for int sets the error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<StepParts> StepParts::Parse(std::string_view step) {
    const size_t first = step.find(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = step.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::optional<int> left = Number(step.substr(0, first));
    const std::string_view sign = step.substr(first + 1, second - first - 1);
    // Takes all the remaining text, so "25 + 2 = 27" is refused: "2 = 27" is no number.
    const std::optional<int> right = Number(step.substr(second + 1));
    if (!left || !right || !OperationFromSign(sign)) return std::nullopt;
    return StepParts{*left, std::string(sign), *right};
}

}  // namespace Game::Behaviours
