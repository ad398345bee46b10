#pragma once

#include <string>

#include "record/DateText.h"

namespace Essentials::Utilities {
class DateStat;
}

namespace Game::Behaviours {

// The once-a-day claims of the player record: a claim stores the local
// calendar day it was taken (its date at midnight; the record's UTC clock in
// the process's time zone), and a claim is open again once today is later
// than that day. A clock set back therefore closes it until the stored day
// has passed.
struct DailyClaim {
    static constexpr const char* kGiftClaimDayKey = "DailyGiftClaimDay";
    static constexpr const char* kCoinClaimDayKey = "DailyCoinClaimDay";

    // Midnight of the record clock's current local day.
    static Essentials::Utilities::DateTime Today();
    // Today is later than the day stored under `statKey` (a date stat of the record).
    static bool IsClaimable(const std::string& statKey);
    // Stores today under `statKey`.
    static void Claim(const std::string& statKey);

    // The date stat under `statKey`, or null (logged) when the record has none.
    static Essentials::Utilities::DateStat* Stat(const std::string& statKey);
};

}  // namespace Game::Behaviours
