#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/analytics/BatchUploader.h"
#include "platform/analytics/EventQueue.h"
#include "platform/analytics/MainThreadMailbox.h"
#include "platform/log/Log.h"

namespace Platform::Analytics {

// A service's events on disk, one JSON text a line, in one directory:
//   <name>.jsonl        the newest events. Every Append is one write() of its
//                       line before Append returns (no fsync): a killed
//                       process loses nothing already appended.
//   <name>.older.jsonl  older events, moved out of <name>.jsonl whole: the
//                       batch being uploaded, or the older half of a full queue.
//   <name>.older.sent   how many bytes of <name>.older.jsonl the server has taken.
// A background thread uploads through the uploader, when there is one, in
// batches of whole lines, oldest first; a batch leaves the queue only once
// it is delivered. A failed upload is tried again after 1, 2, 4 ... seconds,
// at most a minute apart, and at the next start. Without an uploader the
// events stay on disk. Either way a queue past maxBytes (a server long gone,
// or none) drops its older half, with one log line.
// Opening sets aside a half-written last line of either file (a power cut)
// in <file>.partial, with one log line; a line that is not a JSON object is
// never uploaded. Log lines and answers reach the main thread through the
// mailbox.
class FileEventQueue final : public IEventQueue {
public:
    struct Options {
        std::filesystem::path directory;
        std::string name;                            // "app" keeps app.jsonl
        std::shared_ptr<IBatchUploader> uploader;    // none: the events stay on disk
        std::shared_ptr<MainThreadMailbox> mailbox;  // pumped on the main thread
        std::size_t maxBytes = 4u << 20;
        std::size_t batchBytes = 256u << 10;
        std::chrono::milliseconds pollInterval{1000};  // how often new events are looked for
        std::chrono::milliseconds firstRetry{1000};
        std::chrono::milliseconds longestRetry{60000};
        std::size_t maxHeldLines = 10000;  // kept in memory while the file cannot take them
    };

    explicit FileEventQueue(Options options);
    ~FileEventQueue() override;
    FileEventQueue(const FileEventQueue&) = delete;
    FileEventQueue& operator=(const FileEventQueue&) = delete;

    std::error_code Open() override;
    void OpenAsync(std::function<void(std::error_code)> answer) override;
    void Append(std::string_view line) override;
    void Close() override;
    bool Settled() const override { return !_openRequested.load() || _answered.load(); }

    // The pause before the next upload after `failures` refused ones in a row:
    // first, doubling each time, never more than longest.
    static std::chrono::milliseconds RetryPause(int failures, std::chrono::milliseconds first,
                                                std::chrono::milliseconds longest);

    std::filesystem::path LivePath() const;
    std::filesystem::path OlderPath() const;
    std::filesystem::path SentPath() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Batch {
        std::string body;       // the readable lines, each with its newline
        std::uint64_t end = 0;  // the offset after the batch's last line
        std::size_t skipped = 0;
    };

    std::error_code OpenFiles();
    void LoadOlder();
    void SetAsideHalfLine(const std::filesystem::path& file);

    // Under _mutex.
    bool WriteLine(std::string_view line);
    void Hold(std::string_view line);
    void FlushHeld();

    // The background thread.
    void Work();
    void Post(std::function<void()> job);
    void Nudge();
    void KeepBound();
    bool Rotate();
    std::chrono::milliseconds UploadStep();
    std::chrono::milliseconds Failed(const std::string& problem);
    Batch ReadBatch();
    void SaveSent();
    bool FinishOlder();

    void Report(LogLevel level, std::string line);
    std::uint64_t Generation() const { return _options.maxBytes / 2; }

    Options _options;

    std::mutex _openMutex;
    bool _openDone = false;
    std::error_code _openError;
    std::atomic<bool> _opened{false};
    std::atomic<bool> _openRequested{false};
    std::atomic<bool> _answered{false};  // the open's answer is in the mailbox

    std::mutex _mutex;  // the live file, shared by Append and the background thread
    int _fd = -1;
    std::uint64_t _liveSize = 0;
    std::deque<std::string> _held;
    bool _writeFailing = false;
    bool _heldDropped = false;

    // The older file: set by Open, then used by the background thread only.
    bool _olderExists = false;
    std::uint64_t _olderSize = 0;
    std::uint64_t _sent = 0;
    int _failures = 0;
    bool _fileTrouble = false;  // a rename or removal failed; said once

    std::mutex _workMutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _nudged = false;
    std::atomic<bool> _stopping{false};
    std::thread _worker;
};

}  // namespace Platform::Analytics
