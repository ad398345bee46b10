#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/analytics/EventQueue.h"
#include "platform/analytics/MainThreadMailbox.h"

namespace Platform::Analytics {

// A service's events in the browser: <name>.jsonl in the data folder, one
// JSON text a line, written by Append itself (the page has no thread for
// FileEventQueue's worker, and nothing uploads them yet). A file past
// maxBytes keeps its newer half. Lines appended before Open, or while the
// file cannot be written, wait in memory (at most maxHeldLines).
class PageEventQueue final : public IEventQueue {
public:
    struct Options {
        std::filesystem::path directory;
        std::string name;
        std::shared_ptr<MainThreadMailbox> mailbox;
        std::size_t maxBytes = 4u << 20;
        std::size_t maxHeldLines = 10000;
    };

    explicit PageEventQueue(Options options);

    std::error_code Open() override;
    void OpenAsync(std::function<void(std::error_code)> answer) override;
    void Append(std::string_view line) override;

    std::filesystem::path LivePath() const { return _options.directory / (_options.name + ".jsonl"); }

private:
    bool Write(const std::string& text);
    void KeepNewerHalf();

    Options _options;
    bool _opened = false;
    std::error_code _openError;
    std::deque<std::string> _held;
};

}  // namespace Platform::Analytics
