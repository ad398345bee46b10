/*
 * Compares the player record's stored claim day with the local day of the record's clock, and
 * overwrites it on a claim. Reading and writing both go through Stat, so a missing or mistyped
 * stat makes the offer unclaimable and a claim a logged no-op.
 */
#include "rewards/daily/DailyClaim.h"

#include <chrono>

#include "platform/log/Log.h"
#include "record/AppData.h"
#include "record/DateStat.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Utilities::DateStat;
using Essentials::Utilities::DateTime;

DateTime DailyClaim::Today() {
    return Essentials::Utilities::DateText::LocalDay(AppData::UtcNow());
}

DateStat* DailyClaim::Stat(const std::string& statKey) {
    auto& stats = AppData::Stats();
    auto* stat = stats.Contains(statKey) ? dynamic_cast<DateStat*>(&stats[statKey]) : nullptr;
    if (!stat) Platform::Log::Error("The daily claim's stat " + statKey + " is not a date stat");
    return stat;
}

bool DailyClaim::IsClaimable(const std::string& statKey) {
    const DateStat* stat = Stat(statKey);
    // A stored 10 May 15:00 floors to 10 May, so the claim opens at local midnight of 11 May.
    return stat && Today() > std::chrono::floor<std::chrono::days>(stat->Value());
}

void DailyClaim::Claim(const std::string& statKey) {
    if (DateStat* stat = Stat(statKey)) stat->SetValue(Today());
}

}  // namespace Game::Behaviours
