/*
 * Checks that OpenRegular hands out a descriptor for a regular file alone, and an error for
 * whatever else stands at the path. One table drives it: each case is opened inside the pipe's
 * RunsWithoutWaiting, then the error, the descriptor and the descriptor's flags are compared with
 * what the case expects.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/RegularFile.h"
#include "platform/store/TempDirectory.h"
#include "support/NamedPipe.h"

namespace {

using Platform::Files::NotRegular;
using Platform::Files::OpenRegular;

TEST(RegularFile, OnlyARegularFileOpensAndNothingWaits) {
    TempDirectory dir;
    TestSupport::NamedPipe pipe(dir / "pipe");
    std::filesystem::create_directory(dir / "folder");
    {
        const int fd = ::open((dir / "file").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    struct Case {
        const char* name;
        std::filesystem::path path;
        int flags;
        std::error_code error;
    };
    const Case cases[] = {
        {"a regular file, read", dir / "file", O_RDONLY, {}},
        {"a regular file, appended to", dir / "file", O_WRONLY | O_APPEND, {}},
        {"a new file", dir / "new", O_WRONLY | O_CREAT | O_TRUNC, {}},
        {"a pipe, read", pipe.Path(), O_RDONLY, NotRegular()},
        {"a pipe, written", pipe.Path(), O_WRONLY | O_APPEND | O_CREAT, NotRegular()},
        {"a pipe, both", pipe.Path(), O_RDWR, NotRegular()},
        {"a folder", dir / "folder", O_RDONLY, NotRegular()},
        {"a device", "/dev/null", O_WRONLY | O_APPEND, NotRegular()},
        {"nothing", dir / "absent", O_RDONLY, std::make_error_code(std::errc::no_such_file_or_directory)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Files::Opened opened;
        // A plain open of a named pipe for reading blocks until a writer comes, and a write-only
        // one until a reader comes, so a missing guard shows here as waiting.
        EXPECT_TRUE(pipe.RunsWithoutWaiting([&] { opened = OpenRegular(c.path, c.flags); }));
        EXPECT_EQ(opened.error, c.error);
        EXPECT_EQ(opened.fd >= 0, !c.error);
        if (opened.fd < 0) continue;
        const int flags = ::fcntl(opened.fd, F_GETFL);
        // O_NONBLOCK may help the open itself but must not stay set, or later reads and writes
        // would behave differently for the caller.
        EXPECT_EQ(flags & O_NONBLOCK, 0) << "blocking once open";
        EXPECT_NE(::fcntl(opened.fd, F_GETFD) & FD_CLOEXEC, 0);
        ::close(opened.fd);
    }
    EXPECT_EQ(NotRegular().message(), "not a regular file");
}

}  // namespace
