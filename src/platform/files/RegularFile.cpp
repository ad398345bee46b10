/*
 * Opens with flags that keep the call from waiting, then asks the open descriptor itself what it
 * is, so the check is about the very object that was opened and not a path that may have changed
 * since.
 */
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace Platform::Files {
namespace {

class FileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "not a regular file"; }
};

}  // namespace

// An error_code keeps only a pointer to its category and compares by that address, so a single
// static instance must outlive each code returned.
std::error_code NotRegular() {
    static const FileCategory category;
    return {1, category};
}

Opened OpenRegular(const std::filesystem::path& path, int flags, mode_t mode) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    } while (fd < 0 && errno == EINTR);
    // A pipe opened for writing without a reader answers ENXIO: it is no file either.
    if (fd < 0) return {-1, errno == ENXIO ? NotRegular() : std::error_code(errno, std::generic_category())};
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        // The error is built before close, which may overwrite errno.
        const std::error_code error = known ? NotRegular() : std::error_code(errno, std::generic_category());
        ::close(fd);
        return {-1, error};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {fd, {}};
}

}  // namespace Platform::Files
