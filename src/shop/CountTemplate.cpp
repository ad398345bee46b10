/*
 * Builds the filled text in one pass from left to right, without searching the inserted numbers
 * again.
 */
#include "shop/CountTemplate.h"

#include <string_view>

namespace Game::Behaviours {

std::string CountTemplate::Fill(const std::string& text, int count) {
    const std::string_view token = kToken;
    const std::string value = std::to_string(count);
    std::string out;
    size_t from = 0;
    // "+$Count coins" with 50 appends "+" and "50" here; " coins" follows after the loop.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
        out.append(text, from, at - from).append(value);
        from = at + token.size();
    }
    return out.append(text, from, std::string::npos);
}

}  // namespace Game::Behaviours
