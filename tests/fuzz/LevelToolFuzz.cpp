// numora-levels: the first line holds the arguments (separated by spaces),
// the rest is standard input for `solve -`. Every run ends with a status of
// 0, 1 or 2. Ranges of levels (`set`) are left out: their size is the
// caller's to choose, not a fault.

#include <cstdlib>
#include <sstream>

#include "FuzzInput.h"
#include "numora-levels/LevelTool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const std::size_t newline = text.find('\n');
    std::vector<std::string> args = Fuzz::Split(text.substr(0, newline), ' ');
    for (const std::string& arg : args)
        if (arg == "set") return 0;
    std::istringstream in(newline == std::string_view::npos ? std::string()
                                                            : std::string(text.substr(newline + 1)));
    std::ostringstream out;
    std::ostringstream err;
    const int status = LevelTool::Run(args, in, out, err);
    if (status < 0 || status > 2) std::abort();
    return 0;
}
