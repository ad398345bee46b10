#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Behaviours {

// The three games with their own progress. A challenge mode is Moves or Countdown.
enum class GameMode { Classic = 0, Moves = 1, Countdown = 2 };

inline constexpr std::array<GameMode, 3> kGameModes{GameMode::Classic, GameMode::Moves, GameMode::Countdown};

// The mode's index into a per-mode table (0..2); none for a value outside the enum.
inline constexpr std::optional<std::size_t> ModeIndex(GameMode mode) {
    const int value = static_cast<int>(mode);
    if (value < 0 || value >= static_cast<int>(kGameModes.size())) return std::nullopt;
    return static_cast<std::size_t>(value);
}

// "Classic", "Moves", "Countdown"; a value outside the enum is written as its number.
inline std::string ToString(GameMode mode) {
    switch (mode) {
        case GameMode::Classic:
            return "Classic";
        case GameMode::Moves:
            return "Moves";
        case GameMode::Countdown:
            return "Countdown";
    }
    return std::to_string(static_cast<int>(mode));
}

inline std::optional<GameMode> ParseGameMode(std::string_view name) {
    if (name == "Classic") return GameMode::Classic;
    if (name == "Moves") return GameMode::Moves;
    if (name == "Countdown") return GameMode::Countdown;
    return std::nullopt;
}

inline bool IsChallengeMode(GameMode mode) {
    return mode == GameMode::Moves || mode == GameMode::Countdown;
}

}  // namespace Game::Behaviours
