/*
 * Reads, writes and bounds one chapter's star counts. FromJson checks only the shape and that
 * entries fit an int, so a count of 9 gets through until Bound is called.
 */
#include "progress/stars/ChapterStars.h"

#include <algorithm>
#include <cstdint>

#include "config/Config.h"

#include <nlohmann/json.hpp>

namespace Game::Behaviours {

int ChapterStars::At(int level) const {
    if (level < 1 || static_cast<size_t>(level) > Counts.size()) return 0;
    return Counts[static_cast<size_t>(level - 1)];
}

std::string ChapterStars::ToJson() const {
    nlohmann::json json;
    json["Counts"] = Counts;
    return json.dump();
}

std::optional<ChapterStars> ChapterStars::FromJson(const std::string& text) {
    // The false argument makes malformed text come back as a discarded value instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    ChapterStars stars;
    const auto counts = json.find("Counts");
    // The engine's serializer leaves a missing member at its default.
    if (counts == json.end()) return stars;
    if (!counts->is_array()) return std::nullopt;
    for (const auto& entry : *counts) {
        if (!entry.is_number_integer()) return std::nullopt;
        const auto value = entry.get<long long>();
        // Checked while still wide, so 3000000000 rejects the record rather than being cut down to
        // some other int.
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        stars.Counts.push_back(static_cast<int>(value));
    }
    return stars;
}

// Counts of {5, -1, 3} become {4, 0, 3} and return true. Levels past the sixth are dropped, while
// a shorter list is not padded.
bool ChapterStars::Bound() {
    bool changed = false;
    if (Counts.size() > static_cast<size_t>(Models::Config::ChapterLevelCount)) {
        Counts.resize(static_cast<size_t>(Models::Config::ChapterLevelCount));
        changed = true;
    }
    for (int& count : Counts) {
        const int bounded = std::clamp(count, 0, Models::Config::LevelMaxStarCount);
        changed = changed || bounded != count;
        count = bounded;
    }
    return changed;
}

}  // namespace Game::Behaviours
