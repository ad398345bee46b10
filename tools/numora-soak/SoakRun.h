#pragma once

#include <iosfwd>

#include "numora-soak/SoakOptions.h"

namespace Soak {

// One soak: the game headless with the random player until the levels are
// passed, a memory line every so many levels, and a summary. Lines go to
// `out`; the game's own log goes to its data directory (errors also to the
// terminal).
class SoakRun {
public:
    explicit SoakRun(SoakOptions options);
    // The exit status: 0 when every level was passed, 1 when the game stalled
    // or could not start.
    int Run(std::ostream& out);

    // Makes SIGINT and SIGTERM end the run after the frame in progress.
    static void InstallStopHandlers();

private:
    SoakOptions _options;
};

}  // namespace Soak
