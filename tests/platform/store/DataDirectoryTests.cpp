/*
 * Checks how the data directory is chosen and then made ready. Resolve takes the option and the
 * two environment values as arguments, so its cases need no change to the process environment.
 * Prepare works on the real disk, creating the directory and testing that it can be written. Both
 * fail with DataDirectoryError, and for Prepare the text must name the path and the reason.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/store/DataDirectory.h"
#include "platform/store/TempDirectory.h"

namespace fs = std::filesystem;
using Platform::DataDirectory;
using Platform::DataDirectoryError;

namespace {

struct ResolveCase {
    std::optional<std::string> option;
    const char* xdg;
    const char* home;
    const char* expected;
};

TEST(DataDirectory, ResolvesOptionThenXdgThenHome) {
    // A relative option is taken as it stands, but a relative XDG value is passed over:
    // "not/absolute" leads to the path under home.
    const ResolveCase cases[] = {
        {"/given", "/xdg", "/home/u", "/given"},
        {"relative/dir", "/xdg", "/home/u", "relative/dir"},
        {std::nullopt, "/xdg", "/home/u", "/xdg/numora"},
        {"", "/xdg", "/home/u", "/xdg/numora"},
        {std::nullopt, "", "/home/u", "/home/u/.local/share/numora"},
        {std::nullopt, "not/absolute", "/home/u", "/home/u/.local/share/numora"},
        {std::nullopt, nullptr, "/home/u", "/home/u/.local/share/numora"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataDirectory::Resolve(c.option, c.xdg, c.home), fs::path(c.expected)) << c.expected;
    EXPECT_THROW(DataDirectory::Resolve(std::nullopt, nullptr, nullptr), DataDirectoryError);
}

TEST(DataDirectory, PrepareCreatesMissingParentsAndGivesAnAbsolutePath) {
    TempDirectory dir;
    const fs::path target = dir / "a/b/numora";
    EXPECT_EQ(DataDirectory::Prepare(target), target);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_TRUE(fs::is_empty(target));  // the write check cleans up after itself
    EXPECT_EQ(DataDirectory::Prepare(target), target);
}

// Needs both the path and the reason in the message. A return without a throw counts as a failure,
// and an exception of another type is left to fail the test.
void ExpectErrorNaming(const fs::path& path, const std::string& reasonPart) {
    try {
        DataDirectory::Prepare(path);
        ADD_FAILURE() << "expected an error for " << path;
    } catch (const DataDirectoryError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(path.string()), std::string::npos) << what;
        EXPECT_NE(what.find(reasonPart), std::string::npos) << what;
    }
}

TEST(DataDirectory, AnUncreatableDirectoryIsAClearError) {
    TempDirectory dir;
    std::ofstream(dir / "plainfile") << "x";
    ExpectErrorNaming(dir / "plainfile" / "numora", "Cannot create data directory");
    // The missing first letter lets both "Not a directory" and "not a directory" match.
    ExpectErrorNaming(dir / "plainfile", "ot a directory");
}

TEST(DataDirectory, AnUnwritableDirectoryIsAClearError) {
    if (geteuid() != 0) {
        TempDirectory dir;
        fs::create_directory(dir / "readonly");
        // Read and execute without write: the directory exists and can be entered, so what fails
        // is the write check.
        fs::permissions(dir / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
        ExpectErrorNaming(dir / "readonly", "Cannot write to data directory");
    } else {
        // Permission bits do not stop root; procfs refuses new files to everyone.
        ExpectErrorNaming("/proc/self", "Cannot write to data directory");
    }
}

}  // namespace
