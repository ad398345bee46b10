/*
 * Holds the command line parser and the frame time summary to their contracts. A parse takes the
 * bare argument list and gives back the options with an error string, which is empty on success
 * and carries a message otherwise. Most cases are tables of argument lists run through the parser,
 * with the refused values set just outside the accepted ones. The last test feeds samples to the
 * frame times and reads percentiles back.
 */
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
    // With no arguments the step falls back to a sixtieth of a second.
    EXPECT_DOUBLE_EQ(ParseCommandLine({}).options.fixedStep, 1.0 / 60.0);
    EXPECT_EQ(ParseCommandLine({"--remote-config", "https://example.org/c.json"}).options.remoteConfigUrl,
              "https://example.org/c.json");
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    // Some rows hold values that would pass alone: a frame count of 1 and a duration of 1 second
    // are refused only because both are given. "3x" must fail as a whole, not be read as 3.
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
        {"--remote-config"},
        {"--remote-config", "ftp://example.org/config.json"},
        {"--remote-config", "/etc/passwd"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
    EXPECT_EQ(ParseCommandLine({"--bogus"}).error, "unknown option: --bogus");
}

TEST(CommandLine, LevelTakesAValidCodeOnly) {
    // The mode name is matched without regard to case, and the code is kept as typed.
    EXPECT_EQ(ParseCommandLine({"--level", "moves-3-2"}).options.levelCode, "moves-3-2");
    EXPECT_EQ(ParseCommandLine({}).options.levelCode, "");
    for (const char* code : {"Zen-3-2", "Moves-0-2", "Moves-89478486-1", "Moves-3-7", "Moves-3"}) {
        const std::string error = ParseCommandLine({"--level", code}).error;
        // rfind with position 0 can match at the start only, so this checks the beginning of the
        // message and leaves its ending free.
        EXPECT_EQ(error.rfind(std::string("--level ") + code + ": That level link is not valid", 0), 0u)
            << error;
    }
    EXPECT_EQ(ParseCommandLine({"--level"}).error, "--level needs a level code such as Moves-3-2");
}

// Every value that could make a run endless, or a window absurd, is refused.
TEST(CommandLine, BoundsEveryNumber) {
    const std::vector<std::vector<std::string>> bad = {
        {"--fixed-step", "1e-300"},
        {"--fixed-step", "4e-320"},
        {"--fixed-step", "0.00009"},
        {"--fixed-step", "1.5"},
        {"--fixed-step", "inf"},
        {"--fixed-step", "nan"},
        {"--fixed-step", "-0.01"},
        {"--seconds", "1e300"},
        {"--seconds", "86401"},
        {"--seconds", "inf"},
        {"--seconds", "-1"},
        {"--frames", "10000001"},
        {"--frames", "99999999999999999999"},
        {"--window", "4097x800"},
        {"--window", "450x4097"},
        {"--window", "-450x800"},
        {"--window", "450x800x2"},
        {"--window", "nanx800"},
    };
    for (const auto& args : bad)
        EXPECT_FALSE(ParseCommandLine(args).error.empty()) << args[0] << " " << args[1];
    // The limits themselves are accepted: a step from 0.0001 to 1, up to 86400 seconds (one day),
    // and 4096 for a window side.
    const std::vector<std::vector<std::string>> good = {
        {"--fixed-step", "0.0001"}, {"--fixed-step", "1"},    {"--seconds", "0"},
        {"--seconds", "86400"},     {"--frames", "10000000"}, {"--window", "120x200"},
        {"--window", "4096x4096"},
    };
    for (const auto& args : good) EXPECT_EQ(ParseCommandLine(args).error, "") << args[0] << " " << args[1];
}

TEST(CommandLine, AnOptionInPlaceOfAValueIsAMissingValue) {
    auto r = ParseCommandLine({"--data-dir", "--headless"});
    EXPECT_EQ(r.error, "--data-dir needs a directory");
    EXPECT_TRUE(r.options.dataDir.empty());
    for (const char* option : {"--script", "--frames", "--seconds", "--fixed-step", "--window"})
        EXPECT_FALSE(ParseCommandLine({option, "--headless"}).error.empty()) << option;
    // The leading "./" lets a directory whose name looks like an option through as a value.
    EXPECT_EQ(ParseCommandLine({"--data-dir", "./--headless"}).options.dataDir, "./--headless");
}

TEST(FrameTimes, PercentilesByNearestRank) {
    App::FrameTimes times;
    EXPECT_EQ(times.Percentile(0.5), 0.0);
    // Added from 100 down to 1, so a percentile taken without sorting would be wrong. By nearest
    // rank, 0.99 of 100 samples is the 99th smallest, which is 99.
    for (int i = 100; i >= 1; --i) times.Add(i);
    EXPECT_EQ(times.Percentile(0.5), 50.0);
    EXPECT_EQ(times.Percentile(0.99), 99.0);
    EXPECT_EQ(times.Percentile(1.0), 100.0);
    EXPECT_NE(times.Summary().find("over 100 frames: median 50.000 ms"), std::string::npos);
}
