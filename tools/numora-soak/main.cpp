/*
 * Parses the command line, then exits with 2 on a parse error, 0 after printing help, or whatever
 * the run returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "numora-soak/SoakOptions.h"
#include "numora-soak/SoakRun.h"

int main(int argc, char** argv) {
    Soak::SoakRun::InstallStopHandlers();
    // Starting at argv + 1 leaves out the program name.
    const Soak::SoakOptionsResult parsed =
        Soak::ParseSoakOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Tested before help, so an error wins if both are set.
    if (!parsed.error.empty()) {
        std::cerr << "numora-soak: " << parsed.error << "\n" << Soak::SoakUsage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Soak::SoakUsage();
        return 0;
    }
    return Soak::SoakRun(parsed.options).Run(std::cout);
}
