#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Platform::Analytics {

// Work that background threads hand to the main thread (answers to the game,
// log lines): posted from any thread, run by Pump on the main thread, in the
// order posted.
class MainThreadMailbox {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call (work posted meanwhile waits for the next); returns how many ran.
    std::size_t Pump();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
};

}  // namespace Platform::Analytics
