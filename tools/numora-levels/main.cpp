#include <iostream>

#include "LevelTool.h"

int main(int argc, char** argv) {
    // solve - reads standard input byte by byte: through its own buffer, not stdio's.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return LevelTool::Run(args, std::cin, std::cout, std::cerr);
}
