/*
 * Chooses the path of the data directory and checks that it can be used. Resolving only works out
 * a path, from the option first and then the environment, and creates nothing; preparing makes
 * that path absolute, creates it and tries a real write. Failures come out as DataDirectoryError.
 */
#include "platform/store/DataDirectory.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace Platform {
namespace {

std::string Quoted(const fs::path& p) {
    return "\"" + p.string() + "\"";
}

const char* HomeFromPasswd() {
    // The entry lies in storage that a later passwd lookup may overwrite, so the result must be
    // copied soon; Resolve does so by building a path.
    const passwd* entry = getpwuid(getuid());
    return entry ? entry->pw_dir : nullptr;
}

}  // namespace

fs::path DataDirectory::Resolve(const std::optional<std::string>& dataDirOption, const char* xdgDataHome,
                                const char* home) {
    if (dataDirOption && !dataDirOption->empty()) return fs::path(*dataDirOption);
    // With "data" here and a home of "/home/u", the relative value is passed over and the result
    // is "/home/u/.local/share/numora".
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "numora";
    if (home && *home) return fs::path(home) / ".local" / "share" / "numora";
    throw DataDirectoryError("No data directory: give --data-dir DIR, or set XDG_DATA_HOME or HOME");
}

fs::path DataDirectory::Resolve(const std::optional<std::string>& dataDirOption) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) home = HomeFromPasswd();
    return Resolve(dataDirOption, std::getenv("XDG_DATA_HOME"), home);
}

fs::path DataDirectory::Prepare(const fs::path& directory) {
    if (directory.empty()) throw DataDirectoryError("No data directory: the path is empty");
    std::error_code ec;
    fs::path dir = fs::absolute(directory, ec);
    if (ec) throw DataDirectoryError("Cannot use data directory " + Quoted(directory) + ": " + ec.message());

    // A directory that already exists is no error, so the code looks at ec and not at the returned
    // bool.
    fs::create_directories(dir, ec);
    if (ec) throw DataDirectoryError("Cannot create data directory " + Quoted(dir) + ": " + ec.message());
    if (!fs::is_directory(dir, ec))
        throw DataDirectoryError("Cannot use data directory " + Quoted(dir) + ": it is not a directory");

    // Permission bits do not tell the whole story (read-only mounts, root,
    // ACLs), so write a file and take it away again.
    fs::path probe = dir / (".numora-write-check-" + std::to_string(getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Saved first, because building the message may change errno.
        int error = errno;
        throw DataDirectoryError("Cannot write to data directory " + Quoted(dir) + ": " +
                                 std::strerror(error));
    }
    // A full disk may still allow an empty file to be created, so a byte is written too.
    const char byte = 0;
    ssize_t written = ::write(fd, &byte, 1);
    // Kept before close and unlink, which can overwrite errno.
    int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (written != 1)
        throw DataDirectoryError("Cannot write to data directory " + Quoted(dir) + ": " +
                                 std::strerror(writeError));
    return dir;
}

}  // namespace Platform
