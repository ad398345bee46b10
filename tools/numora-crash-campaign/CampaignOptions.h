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
    bool help = false;
};

struct CampaignOptionsResult {
    CampaignOptions options;
    std::string error;  // empty when the command line was understood
};

CampaignOptionsResult ParseCampaignOptions(const std::vector<std::string>& args);
const char* CampaignUsage();

}  // namespace Campaign
