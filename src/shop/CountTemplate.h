#pragma once

#include <string>

namespace Game::Behaviours {

// Scene texts that carry a number in place of "$Count" ("+$Count coins").
struct CountTemplate {
    static constexpr const char* kToken = "$Count";

    // Every "$Count" of `text` replaced by `count`; a text without one comes back unchanged.
    static std::string Fill(const std::string& text, int count);
};

}  // namespace Game::Behaviours
