#pragma once

#include <filesystem>

#include "platform/store/DataDirectory.h"

namespace Platform {

// Another process holds the data directory.
class DataDirectoryInUse : public DataDirectoryError {
public:
    using DataDirectoryError::DataDirectoryError;
};

// An exclusive flock on "numora.lock" in the data directory, held while the
// object lives: a second copy of the game on the same directory is refused
// instead of writing its stale record over the first one's progress. The
// system drops the lock when the process ends, however it ends.
class DataDirectoryLock {
public:
    static constexpr const char* FileName = "numora.lock";
    static constexpr const char* InUseMessage = "Numora is already running with this data directory";

    // Does not wait: throws DataDirectoryInUse (with InUseMessage) while
    // another process holds the lock, DataDirectoryError naming the file when
    // it cannot be made or is not a regular file.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    int _fd = -1;
};

}  // namespace Platform
