#pragma once

#include <sys/types.h>

#include <filesystem>
#include <system_error>

namespace Platform::Files {

// A descriptor from OpenRegular, or -1 and the reason.
struct Opened {
    int fd = -1;
    std::error_code error;
};

// Opens a file the game reads or writes, taking only a regular file: the open
// does not wait (a named pipe without its other end, a device) and anything
// but a regular file is closed again and refused with NotRegular(). The
// descriptor is close-on-exec and blocking like any other once open.
Opened OpenRegular(const std::filesystem::path& path, int flags, mode_t mode = 0600);

// "not a regular file".
std::error_code NotRegular();

}  // namespace Platform::Files
