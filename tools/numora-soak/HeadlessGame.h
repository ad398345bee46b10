#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace Platform {
class Engine;
class ManualClock;
class UiSystem;
}  // namespace Platform

namespace Soak {

// The game as `numora --headless` runs it, inside this process: the data
// directory with its log and store, a hand-driven clock, the engine, the UI
// without a display, silent audio and the game's scenes from the splash on.
// One frame per Tick, of the fixed step. Input comes from the sources the
// caller adds to Ui().
class HeadlessGame {
public:
    struct Options {
        std::filesystem::path dataDir;
        double fixedStep = 1.0 / 60.0;
        // The game's UTC clock starts here and runs with the frames; none: the real clock.
        std::optional<std::chrono::sys_seconds> utcStart;
    };

    // Throws when the data directory or the store cannot be opened.
    explicit HeadlessGame(const Options& options);
    // Tells the game it quits (the player record saves), then takes it down
    // in the order the game's own run does.
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Tick();
    Platform::Engine& Engine() const;
    Platform::UiSystem& Ui() const;
    const std::filesystem::path& DataDir() const;
    double GameSeconds() const;  // of the clock, since the start

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace Soak
