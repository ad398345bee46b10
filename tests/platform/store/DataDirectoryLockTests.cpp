/*
 * Tests the lock that lets one holder at a time use a data directory. It is taken by constructing
 * the object and given up by destroying it or by the death of its process. Refusal comes as an
 * exception, with a type of its own for a directory in use, apart from the error for a lock file
 * that is no regular file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <memory>

#include "platform/store/DataDirectoryLock.h"
#include "platform/store/TempDirectory.h"

namespace fs = std::filesystem;
using Platform::DataDirectoryError;
using Platform::DataDirectoryInUse;
using Platform::DataDirectoryLock;

namespace {

// Only the in-use exception is caught here; another type would leave this function and fail the
// test.
void ExpectInUse(const fs::path& directory) {
    try {
        DataDirectoryLock second(directory);
        ADD_FAILURE() << "a second lock was taken";
    } catch (const DataDirectoryInUse& e) {
        EXPECT_STREQ(e.what(), "Numora is already running with this data directory");
    }
}

TEST(DataDirectoryLock, IsRefusedWhileHeldAndFreeOnceReleased) {
    TempDirectory dir;
    auto first = std::make_unique<DataDirectoryLock>(dir.Path());
    ExpectInUse(dir.Path());
    // The second attempt shows that a refused one does not loosen the first lock, as closing
    // another descriptor of the file would with POSIX record locks.
    ExpectInUse(dir.Path());
    first.reset();
    EXPECT_NO_THROW(DataDirectoryLock again(dir.Path()));
    // The file stays after release, so its presence does not mean that the directory is in use.
    EXPECT_TRUE(fs::is_regular_file(dir / DataDirectoryLock::FileName));
}

TEST(DataDirectoryLock, AKilledHolderLeavesItFree) {
    TempDirectory dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataDirectoryLock held(dir.Path());
        (void)!write(ready[1], "x", 1);
        // Keeps the child alive with the lock held until it is killed, so no destructor gets to
        // release it.
        pause();
        _exit(0);
    }
    char byte;
    // Blocks until the child has the lock; otherwise the parent could try first and take it.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ExpectInUse(dir.Path());
    kill(child, SIGKILL);
    // kill does not wait for the process to end. Once it is reaped, its descriptors are closed and
    // the lock is free.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_NO_THROW(DataDirectoryLock mine(dir.Path()));
}

// Something else in the lock file's place is an error naming it, and stays.
TEST(DataDirectoryLock, ALockFileThatIsNoRegularFileIsAnError) {
    // The link points to a name that does not exist. An open that followed it with O_CREAT would
    // create "elsewhere", which the last check of the loop rules out.
    const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"a link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "elsewhere", p); }},
    };
    for (const auto& [what, make] : cases) {
        TempDirectory dir;
        const fs::path file = dir / DataDirectoryLock::FileName;
        make(file);
        try {
            DataDirectoryLock lock(dir.Path());
            ADD_FAILURE() << what << " was taken as the lock";
        } catch (const DataDirectoryInUse&) {
            ADD_FAILURE() << what << " read as in use";
        } catch (const DataDirectoryError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos)
                << what << ": " << e.what();
        }
        EXPECT_FALSE(fs::exists(dir / "elsewhere")) << what;
    }
}

}  // namespace
