#include "platform/store/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace Platform {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / FileName;
    auto fail = [&](const std::string& reason) {
        if (_fd >= 0) ::close(_fd);
        return DataDirectoryError("Cannot lock data directory \"" + directory.string() + "\" with \"" +
                                  file.string() + "\": " + reason);
    };
    // Not blocking and not through a link: a pipe or a link put there must
    // neither hold the game nor lock some other file.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (_fd < 0) throw fail(std::strerror(errno));
    struct stat info {};
    if (::fstat(_fd, &info) != 0) throw fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw fail("it is not a regular file");
    int rc;
    while ((rc = ::flock(_fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) return;
    if (errno != EWOULDBLOCK) throw fail(std::strerror(errno));
    ::close(_fd);
    throw DataDirectoryInUse(InUseMessage);
}

DataDirectoryLock::~DataDirectoryLock() {
    ::close(_fd);
}

}  // namespace Platform
