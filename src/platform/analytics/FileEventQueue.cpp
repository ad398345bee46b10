/*
 * Appends event lines to a live file, while one worker thread moves that file aside, uploads it in
 * batches and bounds its growth. Append writes on the calling thread; a line that cannot be
 * written waits in _held, which the open and the worker empty in order. Each upkeep pass of the
 * worker retries held lines, applies the size bound, then uploads. _mutex guards the live file and
 * _held, _workMutex the jobs and the nudge. The older file's fields need no lock, since only the
 * worker uses them once _opened is set.
 */
#include "platform/analytics/FileEventQueue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/QueueFiles.h"
#include "platform/files/RegularFile.h"

namespace Platform::Analytics {
namespace fs = std::filesystem;

namespace {

// An event line as it was written: one JSON object.
bool IsEventLine(std::string_view line) {
    // accept alone would also pass values such as 42 or []; the leading brace narrows it to
    // objects.
    return !line.empty() && line.front() == '{' && nlohmann::json::accept(line);
}

// Rounds down: 1536 bytes reads "1 KiB".
std::string SizeText(std::uint64_t bytes) {
    if (bytes >= (1u << 20)) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10)) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

FileEventQueue::FileEventQueue(Options options) : _options(std::move(options)) {
    if (!_options.mailbox) _options.mailbox = std::make_shared<MainThreadMailbox>();
    // With 0, ReadBatch would ask for no bytes and never collect a line.
    _options.batchBytes = std::max<std::size_t>(_options.batchBytes, 1);
    // Started in the body, when all members are constructed, because Work uses the mutexes and
    // options at once.
    _worker = std::thread([this] { Work(); });
}

FileEventQueue::~FileEventQueue() {
    Close();
}

fs::path FileEventQueue::LivePath() const {
    return _options.directory / (_options.name + ".jsonl");
}

fs::path FileEventQueue::OlderPath() const {
    return _options.directory / (_options.name + ".older.jsonl");
}

fs::path FileEventQueue::SentPath() const {
    return _options.directory / (_options.name + ".older.sent");
}

// The lambda owns its text and captures no queue, so a line pumped after the queue is gone can
// still be logged.
void FileEventQueue::Report(LogLevel level, std::string line) {
    _options.mailbox->Post([level, line = std::move(line)] { Log::Write(level, line); });
}

// ---------------------------------------------------------------- opening

std::error_code FileEventQueue::Open() {
    std::lock_guard openLock(_openMutex);
    // _openMutex stays held through OpenFiles, so a second caller waits and then gets the stored
    // result. A failed open is not tried again.
    if (_openDone) return _openError;
    _openDone = true;
    _openError = OpenFiles();
    if (_openError) {
        Report(LogLevel::Error, "<color=orange>Analytics queue " + LivePath().string() +
                                    " cannot be written: " + _openError.message() + "</color>");
        return _openError;
    }
    // The release pairs with the acquire in Work: a worker that sees true also sees the older-file
    // fields OpenFiles set, even if Open ran on another thread.
    _opened.store(true, std::memory_order_release);
    Nudge();  // whatever an earlier run left is looked at now
    return {};
}

void FileEventQueue::OpenAsync(std::function<void(std::error_code)> answer) {
    // Moved, never copied, off the main thread: an answer may hold what only the main thread may touch.
    _openRequested = true;
    Post([this, answer = std::move(answer)]() mutable {
        const std::error_code result = Open();
        if (answer) _options.mailbox->Post([answer = std::move(answer), result] { answer(result); });
        // Set after the post, so that Settled turns true only when the answer is already in the
        // mailbox.
        _answered = true;
    });
}

std::error_code FileEventQueue::OpenFiles() {
    std::error_code ec;
    fs::create_directories(_options.directory, ec);
    if (ec) return ec;
    // Moving the live file aside and replacing it needs a directory that takes new files.
    const fs::path probe = _options.directory / (_options.name + ".probe");
    const Files::Opened probeFile = Files::OpenRegular(probe, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (probeFile.fd < 0) return probeFile.error;
    ::close(probeFile.fd);
    ::unlink(probe.c_str());

    // Both files are trimmed before their sizes are taken by LoadOlder and the fstat below;
    // offsets and size checks rest on those numbers.
    SetAsideHalfLine(OlderPath());
    SetAsideHalfLine(LivePath());
    LoadOlder();

    const Files::Opened live = Files::OpenRegular(LivePath(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (live.fd < 0) return live.error;
    const int fd = live.fd;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const std::error_code error = QueueFiles::LastError();
        ::close(fd);
        return error;
    }
    // Append may already be holding lines on the main thread, so the descriptor and size are set
    // under the lock, and the held lines go out before any new one.
    std::lock_guard lock(_mutex);
    _fd = fd;
    _liveSize = static_cast<std::uint64_t>(info.st_size);
    FlushHeld();
    return {};
}

void FileEventQueue::LoadOlder() {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(OlderPath(), ec);
    if (ec) {
        // A count left behind by an older file already gone belongs to nothing.
        fs::remove(SentPath(), ec);
        _olderExists = false;
        return;
    }
    _olderExists = true;
    _olderSize = size;
    // An older file left by an earlier run is continued from its saved count rather than sent from
    // the start.
    _sent = QueueFiles::ReadSentCount(SentPath(), OlderPath(), size);
}

void FileEventQueue::SetAsideHalfLine(const fs::path& file) {
    const std::uint64_t moved = QueueFiles::SetAsideHalfLine(file);
    if (moved > 0)
        Report(LogLevel::Error, "<color=orange>Set aside the half-written last line of " + file.string() +
                                    " (" + std::to_string(moved) + " bytes) in " + file.filename().string() +
                                    ".partial</color>");
}

// ---------------------------------------------------------------- appending

void FileEventQueue::Append(std::string_view line) {
    std::unique_lock lock(_mutex);
    // While any line is held, new ones queue behind it even if the file is open; writing them
    // directly would break the order.
    if (_fd < 0 || !_held.empty()) {
        Hold(line);
        return;
    }
    const std::uint64_t before = _liveSize;
    if (!WriteLine(line)) {
        Hold(line);
        return;
    }
    // True only for the append that crosses the half-way mark, so the worker is not nudged for
    // each later one. With maxBytes 4 MiB the mark is 2097152: going from 2097100 to 2097200
    // nudges, the next line does not.
    const bool full = before <= Generation() && _liveSize > Generation();
    lock.unlock();
    if (full) Nudge();
}

bool FileEventQueue::WriteLine(std::string_view line) {
    static const char newline = '\n';
    // Line and newline go out in one call, so a killed process does not leave a line without its
    // end between two writes. The const_casts only satisfy iovec; writev reads the buffers.
    iovec parts[2] = {{const_cast<char*>(line.data()), line.size()}, {const_cast<char*>(&newline), 1}};
    const std::size_t total = line.size() + 1;
    ssize_t written = 0;
    do {
        written = ::writev(_fd, parts, 2);
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(total)) {
        _liveSize += total;
        if (_writeFailing) {
            _writeFailing = false;
            Report(LogLevel::Info,
                   "<color=orange>Analytics queue " + LivePath().string() + " takes events again</color>");
        }
        return true;
    }
    // A short write sets no errno, so it is reported as a full disk.
    const std::error_code error =
        written < 0 ? QueueFiles::LastError() : std::make_error_code(std::errc::no_space_on_device);
    // A short write (a full disk) must not leave half a line in the file.
    if (written > 0 && ::ftruncate(_fd, static_cast<off_t>(_liveSize)) != 0) {
        // Cannot be cut off: ended instead, so it stays one unreadable line of its own.
        _liveSize += static_cast<std::uint64_t>(written);
        if (::write(_fd, "\n", 1) == 1) ++_liveSize;
    }
    // One log line for a run of failures; the next complete write clears the flag and logs the
    // recovery.
    if (!_writeFailing) {
        _writeFailing = true;
        Report(LogLevel::Error, "<color=orange>Analytics queue " + LivePath().string() +
                                    " takes no events (" + error.message() +
                                    "); keeping them in memory</color>");
    }
    return false;
}

// Adds first, then drops from the front: with maxHeldLines 10000, the 10001st line pushes out the
// first. _heldDropped is never cleared, so the loss is logged once in the queue's life.
void FileEventQueue::Hold(std::string_view line) {
    _held.emplace_back(line);
    if (_held.size() <= _options.maxHeldLines) return;
    _held.pop_front();
    if (!_heldDropped) {
        _heldDropped = true;
        Report(LogLevel::Error, "<color=orange>Analytics queue " + _options.name + " holds " +
                                    std::to_string(_options.maxHeldLines) +
                                    " events in memory: dropping the oldest</color>");
    }
}

// Needs _mutex held. A line is popped only after it is written, and the first failure stops the
// loop, so the rest keep their order for the next try.
void FileEventQueue::FlushHeld() {
    if (_fd < 0) return;
    while (!_held.empty() && WriteLine(_held.front())) _held.pop_front();
}

// ---------------------------------------------------------------- the background thread

void FileEventQueue::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_workMutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void FileEventQueue::Nudge() {
    {
        std::lock_guard lock(_workMutex);
        // A flag, not a count: several nudges before the worker wakes become one pass.
        _nudged = true;
    }
    _wake.notify_one();
}

void FileEventQueue::Close() {
    {
        std::lock_guard lock(_workMutex);
        // Set under _workMutex, so the worker cannot miss it between testing its condition and
        // going to sleep. An upload under way sees the same flag as `cancelled`.
        _stopping = true;
    }
    _wake.notify_all();
    // After an explicit Close the destructor calls this again; the thread is no longer joinable
    // then and the join is skipped.
    if (_worker.joinable()) _worker.join();
    std::lock_guard lock(_mutex);
    if (_fd >= 0) ::close(_fd);
    // An Append after this finds no descriptor and keeps its line in memory only.
    _fd = -1;
}

void FileEventQueue::Work() {
    Clock::time_point nextUpload = Clock::now();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_workMutex);
            Clock::time_point wakeAt = Clock::now() + _options.pollInterval;
            // nextUpload starts in the past. Waiting for it before the queue is open would return
            // at once each time and spin.
            if (_options.uploader && _opened.load(std::memory_order_acquire))
                wakeAt = std::min(wakeAt, nextUpload);
            _wake.wait_until(lock, wakeAt, [&] { return _stopping.load() || !_jobs.empty() || _nudged; });
            // Stopping goes before waiting jobs, which are then not run.
            if (_stopping) return;
            _nudged = false;
            if (!_jobs.empty()) {
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
        }
        if (job) {
            job();
            // Back to the wait, so that waiting jobs all run before any file work.
            continue;
        }
        if (!_opened.load(std::memory_order_acquire)) continue;
        {
            std::lock_guard lock(_mutex);
            // Append does not write while lines are held, so this retry is what gets a recovered
            // file going again.
            FlushHeld();
        }
        KeepBound();
        // A pause of zero makes the next pass upload at once, which is how a long backlog is sent
        // batch after batch.
        if (_options.uploader && Clock::now() >= nextUpload) nextUpload = Clock::now() + UploadStep();
    }
}

// Keeps the two files near maxBytes by giving each about half. With 4 MiB, a live file past 2 MiB
// causes the older one to be dropped and the live one to take its place.
void FileEventQueue::KeepBound() {
    std::uint64_t live = 0;
    {
        std::lock_guard lock(_mutex);
        live = _liveSize;
    }
    if (live <= Generation()) return;
    if (_olderExists) {
        // Counted before the file goes, and from _sent on, so events already delivered are not
        // reported as dropped.
        const std::uint64_t dropped = QueueFiles::CountLines(OlderPath(), _sent, _olderSize);
        if (!FinishOlder()) return;
        Report(LogLevel::Error, "<color=orange>Analytics queue " + _options.name + " passed " +
                                    SizeText(_options.maxBytes) + ": dropped its " + std::to_string(dropped) +
                                    " oldest events</color>");
    }
    Rotate();
}

// Holds _mutex from the rename to the switch of descriptors, so no Append lands in the moved file
// after its size is taken. Refuses while an older file exists, since the rename would overwrite
// it.
bool FileEventQueue::Rotate() {
    std::lock_guard lock(_mutex);
    if (_fd < 0 || _liveSize == 0 || _olderExists) return false;
    if (::rename(LivePath().c_str(), OlderPath().c_str()) != 0) {
        if (!_fileTrouble)
            Report(LogLevel::Error, "<color=orange>Analytics queue " + LivePath().string() +
                                        " cannot be moved: " + QueueFiles::LastError().message() +
                                        "</color>");
        _fileTrouble = true;
        return false;
    }
    // _fd still points at the renamed file. If no new live file can be opened, the name is moved
    // back and _fd is the live file again.
    const int fd = Files::OpenRegular(LivePath(), O_WRONLY | O_APPEND | O_CREAT, 0644).fd;
    if (fd < 0) {
        ::rename(OlderPath().c_str(), LivePath().c_str());
        return false;
    }
    ::close(_fd);
    _fd = fd;
    _olderExists = true;
    _olderSize = _liveSize;
    _sent = 0;
    _liveSize = 0;
    return true;
}

// Sends at most one batch and returns the pause before the next: zero when more is left, the poll
// interval when there is nothing more, or the retry pause after a failure.
std::chrono::milliseconds FileEventQueue::UploadStep() {
    if (!_olderExists && !Rotate()) return _options.pollInterval;  // nothing new yet
    Batch batch = ReadBatch();
    if (batch.skipped > 0)
        Report(LogLevel::Error, "<color=orange>Skipped " + std::to_string(batch.skipped) +
                                    " unreadable lines of " + OlderPath().string() + "</color>");
    if (!batch.body.empty()) {
        const UploadResult result = _options.uploader->Upload(_options.name, batch.body, _stopping);
        // Once stopping, the result is not used: _sent stays as it was, and the next run sends the
        // batch again.
        if (_stopping) return {};
        if (!result.delivered) return Failed(result.problem);
        if (_failures > 0)
            Report(LogLevel::Info,
                   "<color=orange>Analytics upload of " + _options.name + " works again</color>");
        _failures = 0;
    }
    // Also reached when the body is empty, so a stretch of unreadable lines is passed over instead
    // of being read again.
    _sent = batch.end;
    if (_sent >= _olderSize) {
        // All of it delivered: new events are gathered for a while before the next batch.
        FinishOlder();
        return _options.pollInterval;
    }
    // Saved after each batch, so a restart repeats at most what was sent since the last save that
    // worked.
    SaveSent();
    return {};
}

std::chrono::milliseconds FileEventQueue::Failed(const std::string& problem) {
    ++_failures;
    if (_failures == 1)
        Report(LogLevel::Info, "<color=orange>Analytics upload of " + _options.name + " failed (" + problem +
                                   "); trying again</color>");
    return RetryPause(_failures, _options.firstRetry, _options.longestRetry);
}

// With first 1000 ms and longest 60000 ms, failure 1 waits 1000, failure 4 waits 8000, and failure
// 7 reaches 64000 and is cut to 60000. The loop ends once longest is reached, so a long run of
// failures cannot overflow the delay.
std::chrono::milliseconds FileEventQueue::RetryPause(int failures, std::chrono::milliseconds first,
                                                     std::chrono::milliseconds longest) {
    auto delay = first;
    for (int i = 1; i < failures && delay < longest; ++i) delay *= 2;
    return std::min(delay, longest);
}

FileEventQueue::Batch FileEventQueue::ReadBatch() {
    Batch batch;
    batch.end = _olderSize;  // an older file that cannot be read holds nothing to send
    const int fd = Files::OpenRegular(OlderPath(), O_RDONLY).fd;
    if (fd < 0) return batch;
    // Whole lines from the first one not sent, at least one of them however long.
    std::string text;
    std::size_t wholeLines = std::string::npos;
    // Reads on until the text holds a newline. With 256 KiB batches, a first line of 300 KiB needs
    // a second chunk; maxBytes ends the search in a file with no line ends.
    while (_sent + text.size() < _olderSize) {
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::uint64_t>(_options.batchBytes, _olderSize - _sent - text.size()));
        const std::string chunk = QueueFiles::ReadAt(fd, _sent + text.size(), want);
        if (chunk.empty()) break;
        text += chunk;
        wholeLines = text.rfind('\n');
        if (wholeLines != std::string::npos || text.size() >= _options.maxBytes) break;
    }
    ::close(fd);
    if (text.empty()) return batch;  // the file is shorter than it was: nothing more to send
    if (wholeLines == std::string::npos) {
        // No line end anywhere: nothing in it can be read as an event.
        batch.skipped = 1;
        batch.end = _sent + text.size();
        return batch;
    }
    // The piece after the last newline is left for the next batch. If _sent is 1000 and the last
    // newline is at index 499 of the text, 500 bytes are kept and end is 1500.
    text.resize(wholeLines + 1);
    batch.end = _sent + text.size();
    batch.body.reserve(text.size());
    std::string_view rest = text;
    while (!rest.empty()) {
        // Always found: the text was cut just after a newline, so each remaining piece ends in
        // one.
        const std::size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        rest.remove_prefix(newline + 1);
        if (IsEventLine(line)) {
            batch.body.append(line);
            batch.body.push_back('\n');
        } else {
            ++batch.skipped;
        }
    }
    return batch;
}

void FileEventQueue::SaveSent() {
    // On failure only the saved count is behind; this run goes on from _sent in memory.
    if (!QueueFiles::WriteSentCount(SentPath(), _sent) && !_fileTrouble) {
        _fileTrouble = true;
        Report(LogLevel::Error, "<color=orange>Analytics queue " + SentPath().string() +
                                    " cannot be written; delivered events may be sent again</color>");
    }
}

bool FileEventQueue::FinishOlder() {
    // The older file goes before its count. Stopped in between, a run leaves a lone count that
    // LoadOlder removes; the other order would leave events with no record of what was sent. A
    // file already gone counts as removed.
    if (::unlink(OlderPath().c_str()) != 0 && errno != ENOENT) {
        if (!_fileTrouble)
            Report(LogLevel::Error, "<color=orange>Analytics queue " + OlderPath().string() +
                                        " cannot be removed: " + QueueFiles::LastError().message() +
                                        "</color>");
        _fileTrouble = true;
        // The file stays, so its count is saved to keep delivered events from being sent again
        // after a restart.
        SaveSent();
        return false;
    }
    ::unlink(SentPath().c_str());
    _olderExists = false;
    _olderSize = 0;
    _sent = 0;
    return true;
}

}  // namespace Platform::Analytics
