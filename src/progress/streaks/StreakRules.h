#pragma once

#include "config/Config.h"

namespace Game::Behaviours {

// When a streak of perfect levels is worth protecting and when it pays a gift.
struct StreakRules {
    // From this many perfect levels on, a result below four stars ends the
    // streak with its own popup.
    static constexpr int kProtectedFrom = 3;

    static bool EndsProtectedStreak(int streak, int stars) {
        return streak >= kProtectedFrom && stars != Models::Config::LevelMaxStarCount;
    }
    // The streak after a passed level of `stars` stars.
    static int Coming(int streak, int stars) {
        return stars == Models::Config::LevelMaxStarCount ? streak + 1 : streak;
    }
    // Gifts at 3, then at every multiple of five from 10 on.
    static bool PaysGift(int comingStreak) {
        return comingStreak == kProtectedFrom || (comingStreak >= 6 && comingStreak % 5 == 0);
    }
};

}  // namespace Game::Behaviours
