#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/FrameTimes.h"

using App::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    auto r = ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--frames", "120", "--fixed-step",
                               "0.02", "--script", "s.txt", "--window", "540x960"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_DOUBLE_EQ(r.options.fixedStep, 0.02);
    EXPECT_EQ(r.options.scriptPath, "s.txt");
    EXPECT_EQ(r.options.windowWidth, 540);
    EXPECT_EQ(r.options.windowHeight, 960);
    EXPECT_DOUBLE_EQ(ParseCommandLine({}).options.fixedStep, 1.0 / 60.0);
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "3x"},
        {"--seconds", "nan"},
        {"--fixed-step", "0"},
        {"--window", "450"},
        {"--window", "10x10"},
        {"--data-dir"},
        {"--script", ""},
        {"--frames", "1", "--seconds", "1"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
    EXPECT_EQ(ParseCommandLine({"--bogus"}).error, "unknown option: --bogus");
}

TEST(FrameTimes, PercentilesByNearestRank) {
    App::FrameTimes times;
    EXPECT_EQ(times.Percentile(0.5), 0.0);
    for (int i = 100; i >= 1; --i) times.Add(i);
    EXPECT_EQ(times.Percentile(0.5), 50.0);
    EXPECT_EQ(times.Percentile(0.99), 99.0);
    EXPECT_EQ(times.Percentile(1.0), 100.0);
    EXPECT_NE(times.Summary().find("over 100 frames: median 50.000 ms"), std::string::npos);
}
