/*
 * Checks that sharing a text appends one line to the file named by NUMORA_URL_LOG and reports
 * Copied, or Failed when there is no such file to write.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/share/DesktopShareService.h"

namespace {

namespace fs = std::filesystem;
using Platform::DesktopShareService;
using Platform::ShareOutcome;

// Returns an empty optional if the callback never ran. It has to run before Share returns, since
// the result is read right after.
std::optional<ShareOutcome> ShareOnce(const std::string& text) {
    std::optional<ShareOutcome> outcome;
    DesktopShareService().Share(text, [&](ShareOutcome o) { outcome = o; });
    return outcome;
}

// Without SDL's video (as in these tests) the log is the only way out.
TEST(DesktopShareService, WritesOneShareLineToTheLinkLogAndCountsItCopied) {
    const fs::path log = fs::temp_directory_path() / ("numora-share-" + std::to_string(getpid()) + ".log");
    fs::remove(log);
    setenv("NUMORA_URL_LOG", log.c_str(), 1);
    EXPECT_EQ(ShareOnce("Numora Moves 3-2 ★★★★ 5 moves Moves-3-2"), ShareOutcome::Copied);
    // The line break and the tab become spaces, so one share stays one line of the log.
    EXPECT_EQ(ShareOnce("two\nlines\tand a tab"), ShareOutcome::Copied);
    std::ifstream in(log, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "share:Numora Moves 3-2 ★★★★ 5 moves Moves-3-2\nshare:two lines and a tab\n");
    fs::remove(log);

    // The log was just removed, so the folders on this path do not exist and the file cannot be
    // created.
    setenv("NUMORA_URL_LOG", (log / "no" / "such" / "dir").c_str(), 1);
    EXPECT_EQ(ShareOnce("lost"), ShareOutcome::Failed) << "a log that cannot be written is no copy";
    unsetenv("NUMORA_URL_LOG");
    EXPECT_EQ(ShareOnce("nowhere"), ShareOutcome::Failed);
}

}  // namespace
