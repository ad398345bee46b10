#pragma once

#include <functional>
#include <string_view>
#include <system_error>

namespace Platform::Analytics {

// Where an analytics service keeps its events, one JSON text a line, until
// they are delivered. Appends come from the main thread; a line appended
// before the queue is open (or while it cannot be written) waits in memory.
class IEventQueue {
public:
    virtual ~IEventQueue() = default;

    // Makes the queue ready to keep events; the same answer on every call (no
    // error: ready). Any thread.
    virtual std::error_code Open() = 0;
    // Open away from the calling thread; the answer arrives on the main thread.
    virtual void OpenAsync(std::function<void(std::error_code)> answer) = 0;
    // Keeps one line (without its newline). Main thread.
    virtual void Append(std::string_view line) = 0;
    // Stops background work; what is kept stays kept. Called before the queue goes.
    virtual void Close() {}
    // False while an OpenAsync has not answered yet. Any thread.
    virtual bool Settled() const { return true; }
};

}  // namespace Platform::Analytics
