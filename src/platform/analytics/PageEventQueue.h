#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/analytics/BatchUploader.h"
#include "platform/analytics/EventQueue.h"
#include "platform/analytics/MainThreadMailbox.h"

namespace Platform::Analytics {

// A service's events in the browser, where everything runs on the page's one
// thread: <name>.jsonl in the data folder, one JSON text a line, written by
// Append itself. A file past maxBytes keeps its newer half. Lines appended
// before Open, or while the file cannot be written, wait in memory (at most
// maxHeldLines).
// With a sender the lines go out in batches of whole lines, oldest first:
// the file is moved aside whole to <name>.older.jsonl, whose first lines
// leave it only once the sender says a batch was delivered. A refused batch
// is tried again after 1, 2, 4 ... seconds, at most a minute apart, and at
// the next start. Nothing waits while there is nothing to send.
class PageEventQueue final : public IEventQueue {
public:
    using Done = std::function<void(UploadResult)>;
    // Sends one batch of the named queue; `done` runs later, once.
    using Send = std::function<void(std::string_view queue, std::string body, Done done)>;
    // Runs `work` after `pause`, later (a page timer).
    using Later = std::function<void(std::chrono::milliseconds pause, std::function<void()> work)>;

    struct Options {
        std::filesystem::path directory;
        std::string name;
        std::shared_ptr<MainThreadMailbox> mailbox;
        std::size_t maxBytes = 4u << 20;
        std::size_t maxHeldLines = 10000;
        Send send;                   // none: the events stay in the folder
        Later later;                 // needed with a sender
        std::function<void()> sent;  // after a delivered batch has left the folder
        std::size_t batchBytes = 256u << 10;
        std::chrono::milliseconds gather{1000};  // from the first new line to its upload
        std::chrono::milliseconds firstRetry{1000};
        std::chrono::milliseconds longestRetry{60000};
    };

    explicit PageEventQueue(Options options);
    ~PageEventQueue() override;

    std::error_code Open() override;
    void OpenAsync(std::function<void(std::error_code)> answer) override;
    void Append(std::string_view line) override;
    // Answers that come after it are dropped.
    void Close() override;

    std::filesystem::path LivePath() const { return _options.directory / (_options.name + ".jsonl"); }
    std::filesystem::path OlderPath() const { return _options.directory / (_options.name + ".older.jsonl"); }

private:
    bool Write(const std::string& text);
    void KeepNewerHalf();

    void Schedule(std::chrono::milliseconds pause);
    void UploadStep();
    void Answered(std::size_t batchEnd, const UploadResult& result);

    Options _options;
    bool _opened = false;
    std::error_code _openError;
    std::deque<std::string> _held;

    bool _busy = false;  // a step is waited for, or a batch is out
    int _failures = 0;
    // Dropped by Close, so a timer or an answer that outlives the queue does nothing.
    std::shared_ptr<PageEventQueue*> _self;
};

}  // namespace Platform::Analytics
