#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace App {

// One run of the game: data directory and store, the engine and its clock,
// the scenes, and the frame loop until the run ends. The end of a run,
// SIGINT and SIGTERM all quit normally, so the application quit
// notification fires and the player record saves.
//
// In a window the loop runs the game every frame but draws only frames that
// differ from the one shown; between frames it sleeps until the next frame
// is due or input arrives. While the application is paused (the window is
// minimised) it wakes only rarely and no game time passes.
class Application {
public:
    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Makes SIGINT and SIGTERM ask the run to stop. Call it first thing in
    // main: a stop that comes before the frame loop starts then ends the run
    // cleanly instead of killing the process.
    static void InstallStopHandlers();

    // Runs to the end; returns the process exit status.
    int Run();

private:
    struct Parts;
    bool ShouldStop(long framesRun) const;
    bool OpenDisplay();
    void OnSystemEvent(const void* sdlEvent);
    bool Screenshot(const std::string& path);
    // The canvas takes the window's shape (and its safe area) now.
    void FollowWindow();
    // A window of that many points from now on (the script's `window`); headless, a new offscreen.
    bool Resize(int width, int height);
    // Sleeps until the next frame is due, or until input arrives when the last frame drew nothing.
    void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart, bool drew);

    Options _options;
    std::unique_ptr<Parts> _parts;
};

}  // namespace App
