#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    std::string dataDir;    // empty: the default data directory
    bool headless = false;  // no display server, no audio device
    std::optional<long> frames;
    std::optional<double> seconds;
    double fixedStep = 1.0 / 60.0;
    std::string scriptPath;
    std::string remoteConfigUrl;  // empty: NUMORA_REMOTE_CONFIG_URL, else none
    std::string levelCode;        // --level: a shared level to open, as written ("Moves-3-2"); empty: none
    int windowWidth = 450;
    int windowHeight = 800;
    bool vsync = true;        // --no-vsync: the loop paces itself, so frame stats show work time
    bool frameStats = false;  // log median and 99th percentile frame times at the end
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
std::string VersionText();

}  // namespace App
