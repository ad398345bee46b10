#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Soak {

struct SoakOptions {
    std::string dataDir;  // empty: a fresh directory, removed after a run that passed
    long levels = 10000;  // 0: until stopped (SIGINT, SIGTERM)
    std::uint64_t seed = 1;
    double fixedStep = 1.0 / 60.0;
    long reportEvery = 1000;
    double stallSeconds = 1800.0;      // of game time without a level passed
    std::vector<std::string> avoided;  // names (or NAME* prefixes) the player leaves alone
    std::string trace;                 // file for every action of the player; empty: none
    std::string stopAt;                // "skip-result", "streak-gift" or empty (RandomPlayer::Moment)
    bool help = false;
};

struct SoakOptionsResult {
    SoakOptions options;
    std::string error;  // empty when the command line was understood
};

SoakOptionsResult ParseSoakOptions(const std::vector<std::string>& args);
const char* SoakUsage();

}  // namespace Soak
