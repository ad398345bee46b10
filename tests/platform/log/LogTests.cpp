/*
 * Checks how markup in log lines is rendered, and that listeners receive the raw line and can be
 * removed from inside their own call.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"

using Platform::Log;

TEST(Log, ColourTagsBecomeColoursOrVanish) {
    const std::string line = "<color=yellow>SaveRoutine</color> started <b>now</b> <unknown>";
    EXPECT_EQ(Log::RenderTags(line, false), "SaveRoutine started now <unknown>");
    EXPECT_EQ(Log::RenderTags(line, true),
              "\033[33mSaveRoutine\033[39m started \033[1mnow\033[22m <unknown>");
}

TEST(Log, ListenersGetTheLineAsWrittenAndMayLeaveWhileCalled) {
    Platform::LogCapture capture;
    int id = 0;
    int calls = 0;
    // id is captured by reference because its value is known only after AddListener returns. The
    // listener removes itself on the first line, so the second does not raise calls, while the
    // capture still gets both.
    id = Log::AddListener([&](Platform::LogLevel, std::string_view) {
        ++calls;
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
