/*
 * Exercises the log from three sides: tags rendered for a console, listeners called with each
 * line, and a log file that must be a regular one. The log is reached through static calls, so
 * each test that turns the console off turns it on again before it ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/Log.h"
#include "support/NamedPipe.h"

using Platform::Log;

TEST(Log, ColourTagsBecomeColoursOrVanish) {
    const std::string line = "<color=yellow>SaveRoutine</color> started <b>now</b> <unknown>";
    // A tag the renderer does not know stays in the text, with or without colours.
    EXPECT_EQ(Log::RenderTags(line, false), "SaveRoutine started now <unknown>");
    EXPECT_EQ(Log::RenderTags(line, true),
              "\033[33mSaveRoutine\033[39m started \033[1mnow\033[22m <unknown>");
}

TEST(Log, ListenersGetTheLineAsWrittenAndMayLeaveWhileCalled) {
    Platform::LogCapture capture;
    int id = 0;
    int calls = 0;
    id = Log::AddListener([&](Platform::LogLevel, std::string_view) {
        ++calls;
        // The listener removes itself while it is being called, so "second" no longer reaches it
        // and calls stays at 1, while the capture still gets both lines.
        Log::RemoveListener(id);
    });
    Log::SetConsoleEnabled(false);
    Log::Info("<color=orange>x</color>");
    Log::Error("second");
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0], "<color=orange>x</color>");
}

TEST(Log, TheLogFileTakesOnlyARegularFileAndNeverWaitsForOne) {
    const auto dir = std::filesystem::temp_directory_path() / ("numora-log-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        TestSupport::NamedPipe pipe(dir / "numora.log");
        Platform::LogCapture capture;
        Log::SetConsoleEnabled(false);
        EXPECT_TRUE(pipe.RunsWithoutWaiting([&] {
            Log::SetFile(pipe.Path().string());
            Log::Info("after");
        }));
        EXPECT_EQ(
            capture.Count("The log file " + pipe.Path().string() + " cannot be opened (not a regular file)"),
            1u);
    }
    // The same name must now give a regular file, so this runs after the pipe's scope has ended.
    Log::SetFile((dir / "numora.log").string());
    Log::Info("first");
    Log::Error("second");
    Log::SetFile("");
    Log::SetConsoleEnabled(true);
    std::ifstream in(dir / "numora.log");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "I first\nE second\n");
    std::filesystem::remove_all(dir);
}
