/*
 * Parses the command line, answers errors, help and version itself, and otherwise runs the
 * application and exits with its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    App::Application::InstallStopHandlers();
    std::vector<std::string> args(argv + 1, argv + argc);
    App::ParseResult parsed = App::ParseCommandLine(args);
    // Tested first, so a parse error wins over help or version and exits with 2.
    if (!parsed.error.empty()) {
        std::cerr << "numora: " << parsed.error << "\n" << App::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << App::Usage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << App::VersionText() << "\n";
        return 0;
    }
    App::Application app(parsed.options);
    return app.Run();
}
