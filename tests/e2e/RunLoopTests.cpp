/*
 * Checks how the game's main loop runs and ends: pausing, script commands that wait, drawing only
 * when something changes, stopping on a signal, and refusing bad input. Each test starts the
 * executable on a fresh temporary directory, in some cases with a value stored first. It then
 * judges the exit code, the printed output and the files the run wrote. Most runs are headless,
 * while the drawing tests use a window on a dummy display.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>

#include "e2e/GameRun.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

std::string Script(const std::string& name) {
    return std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + name;
}

// Must be called before the run, which reads the mode at its start. Mode 2 is the one that shows
// CountdownText.
void StoreMode(const fs::path& dataDir, int mode) {
    Platform::SqlitePreferenceStore::OpenInDirectory(dataDir)->SetInt("Mode", mode);
}

// Searches depth first and returns the first match. The top of a dump lists its objects under
// roots, and the objects below list theirs under children. The pointer refers into the given tree,
// so that tree has to outlive it.
const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* key : {"roots", "children"}) {
        if (!node.is_object() || !node.contains(key)) continue;
        for (const auto& child : node[key])
            if (const auto* hit = Find(child, name)) return hit;
    }
    return nullptr;
}

// The text of the named object in a UI dump the run wrote.
std::string TextOf(const fs::path& dump, const std::string& name) {
    std::ifstream in(dump);
    if (!in) return "<no " + dump.filename().string() + ">";
    // Malformed JSON gives a discarded value instead of an exception. Find sees no object in it,
    // so the result is <absent>, while a missing file is reported by its own name.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    const auto* node = Find(json, name);
    return node ? node->value("text", "<no text>") : "<absent>";
}

TEST(RunLoop, APausedGameKeepsItsCountdown) {
    E2e::TempDir dir;
    StoreMode(dir.Path(), 2);
    auto r = E2e::Run(
        "numora",
        {"--headless", "--data-dir", dir.Path().string(), "--script", Script("progress-countdown-pause.txt")},
        dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string before = TextOf(dir.Path() / "countdown-pause-before.json", "CountdownText");
    // Pins the value itself, since two placeholders such as <absent> would also be equal to each
    // other in the next check. The three dumps read 27, 27 and 26: the clock stands still during
    // the pause and runs on afterwards.
    EXPECT_EQ(before, "27");
    EXPECT_EQ(TextOf(dir.Path() / "countdown-pause-after.json", "CountdownText"), before)
        << "ten seconds of pause cost nothing";
    EXPECT_EQ(TextOf(dir.Path() / "countdown-pause-later.json", "CountdownText"), "26");
}

TEST(RunLoop, WaitForAndTapIfStepThroughTheFirstLevel) {
    E2e::TempDir dir;
    auto r = E2e::Run(
        "numora", {"--headless", "--data-dir", dir.Path().string(), "--script", Script("play-wait-for.txt")},
        dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(TextOf(dir.Path() / "wait-for-next.json", "LevelText"), "Level 2");

    auto script = E2e::WriteScript(dir.Path(), "late.txt", "wait-for Digit2\nwait-for NoSuchPopup 0.5\n");
    r = E2e::Run("numora", {"--headless", "--data-dir", dir.Path().string(), "--script", script.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("late.txt:2: wait-for NoSuchPopup: did not appear within 0.5 s"),
              std::string::npos)
        << r.output;
}

// Windowed runs on SDL's dummy video driver: a real window and renderer, no display server.
TEST(RunLoop, AWindowedScriptMayStartWithAScreenshot) {
    E2e::TempDir dir;
    // There is no wait before the screenshot, so it is asked for at the very start of the run.
    auto script = E2e::WriteScript(dir.Path(), "shot.txt", "screenshot first.png\nquit\n");
    E2e::RunOptions options;
    options.workingDir = dir.Path();
    options.env = E2e::DummyDisplayEnv();
    auto r = E2e::Run("numora", {"--data-dir", dir.Path().string(), "--script", script.string()}, options);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::error_code ec;
    EXPECT_GT(fs::file_size(dir.Path() / "first.png", ec), 0u);
}

TEST(RunLoop, AWindowedScreenWhereNothingMovesIsNotDrawnAgain) {
    E2e::TempDir dir;
    // Past the guided first level, whose hand pulses for as long as it points.
    Platform::SqlitePreferenceStore::OpenInDirectory(dir.Path())->SetInt("Stage", 2);
    E2e::RunOptions options;
    options.env = E2e::DummyDisplayEnv();
    // The splash, then the first level's screen (under the first-run intro) for the rest.
    auto r =
        E2e::Run("numora", {"--data-dir", dir.Path().string(), "--seconds", "3", "--frame-stats"}, options);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const size_t at = r.output.find("Frames drawn: ");
    ASSERT_NE(at, std::string::npos) << r.output;
    long drawn = -1, frames = -1;
    // Both numbers have to be read: "Frames drawn: 3 of 180" gives drawn 3 and frames 180, which
    // would pass the checks below.
    ASSERT_EQ(std::sscanf(r.output.c_str() + at, "Frames drawn: %ld of %ld", &drawn, &frames), 2) << r.output;
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 5) << "the first level's screen stands still once shown";
    EXPECT_GT(frames, drawn) << "the game still runs every frame";
}

// Input from outside ends with a clear message, never a hang or a crash.
TEST(RunLoop, BadScriptsAndOptionValuesEndWithAClearError) {
    E2e::TempDir dir;
    const std::string data = dir.Path().string();
    const std::string fifo = (dir.Path() / "fifo").string();
    // Opening a pipe for reading blocks until someone writes to it, and nobody does here. The game
    // has to look at the file type before it opens the script, or the run would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // 1e300 is a valid number but far above the limit of 3600 seconds, so the range has to be
    // checked as well as the syntax.
    const auto far = E2e::WriteScript(dir.Path(), "far.txt", "wait 0.1\nwait 1e300\n");
    // On Linux /dev/full can be opened but fails each write for lack of space. The script itself
    // is well formed, so the error appears only while it plays.
    const auto full = E2e::WriteScript(dir.Path(), "full.txt", "wait 0.1\nscreenshot /dev/full\n");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // Exit code 2 means the input was refused before play, and 1 that a script failed while
    // playing. /dev/zero never ends, so reading it to the end would not return. In the last case
    // the word after --data-dir is itself an option and must not be taken as a directory.
    const Case cases[] = {
        {{"--headless", "--data-dir", data, "--script", "/dev/zero"}, 2, "/dev/zero: not a regular file"},
        {{"--headless", "--data-dir", data, "--script", fifo}, 2, fifo + ": not a regular file"},
        {{"--headless", "--data-dir", data, "--script", data}, 2, data + ": not a regular file"},
        {{"--headless", "--data-dir", data, "--script", far.string()},
         2,
         "far.txt:2: wait: at most 3600 seconds, got '1e300'"},
        {{"--headless", "--data-dir", data, "--script", full.string()},
         1,
         "full.txt:2: screenshot /dev/full: could not be written"},
        {{"--headless", "--data-dir", data, "--fixed-step", "1e-300"}, 2, "usage: numora"},
        {{"--headless", "--data-dir", data, "--seconds", "1e300"}, 2, "usage: numora"},
        {{"--data-dir", "--headless", "--frames", "1"}, 2, "--data-dir needs a directory"},
    };
    for (const Case& c : cases) {
        auto r = E2e::Run("numora", c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(RunLoop, AStopBeforeTheFirstFrameEndsTheRunCleanly) {
    // Each signal gets its own directory and run. The stop has to win over the 600 frames asked
    // for: the statistics report 0 frames, and the exit code is that of a normal end.
    for (const int signal : {SIGTERM, SIGINT}) {
        E2e::TempDir dir;
        E2e::RunOptions options;
        options.signalAtStart = signal;
        auto r = E2e::Run(
            "numora", {"--headless", "--data-dir", dir.Path().string(), "--frames", "600", "--frame-stats"},
            options);
        EXPECT_EQ(r.exitCode, 0) << signal << "\n" << r.output;
        EXPECT_NE(r.output.find("Stopping on signal " + std::to_string(signal)), std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find("Frame time over 0 frames"), std::string::npos) << r.output;
    }
}

}  // namespace
