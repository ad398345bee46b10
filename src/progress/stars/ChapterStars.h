#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game::Behaviours {

// The stars of one chapter in one mode: entry i holds the stars of level
// i + 1; levels past the end have no result yet (0). Stored as
// {"Counts":[4,3,0]}.
struct ChapterStars {
    std::vector<int> Counts;

    // The stars of level `level` (1-based); 0 past the end or below 1.
    int At(int level) const;

    std::string ToJson() const;
    // None for a text that is not a chapter record (not JSON, no int array
    // under "Counts").
    static std::optional<ChapterStars> FromJson(const std::string& text);

    // Held to what play can leave: at most six levels of 0 to 4 stars each.
    // True when something had to change.
    bool Bound();

    bool operator==(const ChapterStars&) const = default;
};

}  // namespace Game::Behaviours
