// The soak tool itself: its command line, its memory reading, and a short
// soak of the real game in this build (the sanitizer build makes it a
// sanitizer soak).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "numora-soak/ResidentMemory.h"
#include "numora-soak/SoakOptions.h"
#include "platform/store/TempDirectory.h"
#include "support/ChildProcess.h"

namespace {

TEST(SoakOptions, TakesItsOptionsAndNamesWhatItRefuses) {
    // The numbers sit at the edges of their ranges: 0 levels is accepted, and the seed is 2^64 -
    // 1, the largest unsigned 64-bit value, which a signed or floating-point parse would not keep.
    const auto good = Soak::ParseSoakOptions(
        {"--data-dir", "d", "--levels", "0", "--seed", "18446744073709551615", "--fixed-step", "0.05"});
    ASSERT_EQ(good.error, "");
    EXPECT_EQ(good.options.dataDir, "d");
    EXPECT_EQ(good.options.levels, 0);
    EXPECT_EQ(good.options.seed, 18446744073709551615ull);
    EXPECT_DOUBLE_EQ(good.options.fixedStep, 0.05);

    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--levels", "-1"}, "--levels takes 0 to 10000000, not \"-1\""},
        {{"--fixed-step", "2"}, "--fixed-step takes 0.0001 to 1, not \"2\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--report-every", "0"}, "--report-every takes a number from 1 up, not \"0\""},
        {{"--stall-seconds", "nan"}, "--stall-seconds takes a positive number, not \"nan\""},
        {{"--frames", "3"}, "unknown option \"--frames\""},
        {{"stray"}, "unknown option \"stray\""},
    };
    for (const auto& c : bad) EXPECT_EQ(Soak::ParseSoakOptions(c.args).error, c.error) << c.args[0];
}

TEST(SoakResidentMemory, ReadsTheKernelsFigures) {
    const auto memory =
        Soak::ResidentMemory::Parse("Name:\tnumora-soak\nVmHWM:\t   20480 kB\nVmRSS:\t   10240 kB\n");
    EXPECT_EQ(memory.residentKib, 10240);
    EXPECT_EQ(memory.peakKib, 20480);
    // Without a VmRSS line the figure is 0, which is why the live reading below must be above 0:
    // it shows that the line was found for this process.
    EXPECT_EQ(Soak::ResidentMemory::Parse("Name:\tx\n").residentKib, 0);
    EXPECT_GT(Soak::ResidentMemory::Now().residentKib, 0);
}

// The figures of the summary line "played N levels (Classic a, Moves b, Countdown c)".
std::vector<long> Played(const std::string& output) {
    // The search result is tested before the scan, because npos added to the text pointer would
    // point outside the text. All four figures must convert; fewer give an empty vector, which the
    // caller tells apart by its size.
    const size_t at = output.find("played ");
    long all = 0, classic = 0, moves = 0, countdown = 0;
    if (at == std::string::npos ||
        std::sscanf(output.c_str() + at, "played %ld levels (Classic %ld, Moves %ld, Countdown %ld)", &all,
                    &classic, &moves, &countdown) != 4)
        return {};
    return {all, classic, moves, countdown};
}

TEST(SoakRun, AShortSoakPlaysEveryModeToTheEnd) {
    TempDirectory dir;
    // RunProgram kills the child after 120 seconds, and a killed child does not count as
    // succeeded, so a hang fails the next check with the output collected so far.
    const auto result = TestSupport::RunProgram(
        {std::string(NUMORA_BINARY_DIR) + "/numora-soak", "--data-dir", dir.Path().string(), "--levels",
         "120", "--seed", "3", "--report-every", "40"},
        {{"NUMORA_NOW", "2026-12-25T09:00:00Z"}}, std::chrono::seconds(120));
    ASSERT_TRUE(result.Succeeded()) << result.Describe();
    const std::vector<long> played = Played(result.output);
    ASSERT_EQ(played.size(), 4u) << result.output;
    EXPECT_EQ(played[0], 120);
    for (size_t mode = 1; mode < 4; ++mode) EXPECT_GT(played[mode], 0) << result.output;
    // 120 is the third multiple of 40, so a report falls on the last level. The summary puts its
    // number before the word, as in "played 120 levels", and cannot satisfy this search.
    EXPECT_NE(result.output.find("levels 120 "), std::string::npos) << "a memory line every 40 levels";
}

}  // namespace
