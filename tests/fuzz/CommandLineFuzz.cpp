// The game's command line: one argument a line. Any arguments give options or
// an error message.

#include <cstdlib>

#include "FuzzInput.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const App::ParseResult parsed = App::ParseCommandLine(Fuzz::Split(Fuzz::Text(data, size), '\n'));
    // Bounds that hold for every accepted command line.
    if (parsed.error.empty() && (parsed.options.windowWidth < 1 || parsed.options.windowHeight < 1))
        std::abort();
    return 0;
}
