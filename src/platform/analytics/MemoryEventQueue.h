#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/analytics/EventQueue.h"

namespace Platform::Analytics {

// A queue that keeps its lines in memory for the run: what serves before the
// application installs its queues on disk, and what tests read. It opens
// with the error it was given (none by default), at once or, with
// answerLater, when Answer() is called.
class MemoryEventQueue final : public IEventQueue {
public:
    struct Options {
        std::error_code openError;
        bool answerLater = false;
    };

    MemoryEventQueue() = default;
    explicit MemoryEventQueue(Options options) : _options(options) {}

    std::error_code Open() override { return _options.openError; }
    void OpenAsync(std::function<void(std::error_code)> answer) override;
    void Append(std::string_view line) override { _lines.emplace_back(line); }

    // Delivers the answers OpenAsync has kept waiting.
    void Answer();
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    Options _options;
    std::vector<std::function<void(std::error_code)>> _waiting;
    std::vector<std::string> _lines;
};

}  // namespace Platform::Analytics
