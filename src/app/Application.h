#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace App {

// One run of the game: data directory and store, the engine and its clock,
// the scenes, and the frame loop until the run ends. The end of a run,
// SIGINT and SIGTERM all quit normally, so the application quit
// notification fires and the player record saves.
class Application {
public:
    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs to the end; returns the process exit status.
    int Run();

private:
    struct Parts;
    bool ShouldStop(long framesRun) const;
    bool OpenDisplay();
    void OnSystemEvent(const void* sdlEvent);
    bool Screenshot(const std::string& path);

    Options _options;
    std::unique_ptr<Parts> _parts;
};

}  // namespace App
