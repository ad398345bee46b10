#pragma once

#include <string>

#include "config/GameMode.h"
#include "platform/ads/AdImpression.h"
#include "platform/engine/Event.h"

namespace Korvanta::Ad {

// What advertising tells analytics, one event per report; whoever keeps the
// analytics logs subscribes to them.
struct AdsAnalytics {
    // A paid impression: the ad unit and the impression data, as the SDK gave them.
    static inline Platform::Event<const std::string&, const Platform::Ads::AdImpression&> AdRevenuePaid;
    // The pacing layer in force for this run, 1-based; once a launch at most.
    static inline Platform::Event<int> ActiveAdLayer;
    // A rewarded video was watched to its reward from this placement.
    static inline Platform::Event<const std::string&> RewardedWatched;
    // A level is played again after a rewarded video: chapter, level, mode and the reason.
    static inline Platform::Event<int, int, Game::Behaviours::GameMode, const std::string&> LevelReplayed;
};

}  // namespace Korvanta::Ad
