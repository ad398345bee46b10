#pragma once

// A named pipe where the game expects a file, and a way to run code that must
// not wait on it: if the code is still inside an open after a few seconds,
// the pipe's other end is opened so the code (and the test) can go on.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <system_error>

namespace TestSupport {

class NamedPipe {
public:
    explicit NamedPipe(std::filesystem::path path) : _path(std::move(path)) {
        if (::mkfifo(_path.c_str(), 0600) != 0) std::abort();
    }
    ~NamedPipe() {
        std::error_code ec;
        std::filesystem::remove(_path, ec);
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // True when `code` ended within the limit without help from the other end.
    bool RunsWithoutWaiting(const std::function<void()>& code) const {
        auto done = std::async(std::launch::async, code);
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
        // Both ends at once: whoever waits in open is let through. A writer
        // then writes into the pipe, drained here; a reader waits for the end
        // of the data, which comes when this end closes.
        ::signal(SIGPIPE, SIG_IGN);
        const int fd = ::open(_path.c_str(), O_RDWR | O_NONBLOCK);
        char drained[4096];
        for (int i = 0; i < 20 && done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready;
             ++i)
            while (fd >= 0 && ::read(fd, drained, sizeof drained) > 0) {
            }
        if (fd >= 0) ::close(fd);
        done.wait();
        return false;
    }

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport
