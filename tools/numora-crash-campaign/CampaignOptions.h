#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Campaign {

struct CampaignOptions {
    int kills = 500;
    std::uint64_t seed = 1;
    std::string dir;      // empty: a fresh directory, removed after a clean campaign
    std::string player;   // empty: numora-soak beside this program
    int shortestMs = 20;  // of play before a kill
    int longestMs = 1500;
    double fixedStep = 1.0 / 60.0;
    std::vector<std::string> avoided;  // passed on to the player's --avoid
    // Some runs head for a moment (a Skip's result, a streak gift) and are
    // killed there, waiting at most this long for it; 0: never.
    int momentWaitMs = 20000;
    // Each run starts a second copy of the player on the same directory at a
    // random moment of its play: exactly one of the two may run.
    bool secondCopy = false;
    bool help = false;
};

struct CampaignOptionsResult {
    CampaignOptions options;
    std::string error;  // empty when the command line was understood
};

CampaignOptionsResult ParseCampaignOptions(const std::vector<std::string>& args);
const char* CampaignUsage();

}  // namespace Campaign
