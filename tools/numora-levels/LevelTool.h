#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// numora-levels: prints levels as the game builds them, and solves boards, as
// JSON lines; solve - reads boards from in. Returns the exit status: 0 done, 1 failed, 2 bad arguments.
class LevelTool {
public:
    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);
};
