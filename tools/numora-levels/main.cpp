/*
 * Passes the arguments after the program name and the standard streams to LevelTool::Run and exits
 * with the status it returns.
 */
#include <iostream>

#include "LevelTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return LevelTool::Run(args, std::cin, std::cout, std::cerr);
}
