/*
 * Appends event lines to a live file and, when a sender is set, delivers them in batches by way of
 * a second, older file. Append writes a line and asks Schedule for an upload step; the step moves
 * the live file aside once the older one is used up, cuts a batch and sends it, and Answered
 * removes what was delivered or plans a retry. _busy allows one waiting timer or one batch at a
 * time, and the callbacks clear it before they go on. They reach the queue through a weak
 * reference to _self, so they do nothing once it is closed.
 */
#include "platform/analytics/PageEventQueue.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/analytics/FileEventQueue.h"
#include "platform/log/Log.h"

namespace Platform::Analytics {
namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The opening brace is required because bare numbers, strings and arrays are valid JSON too;
// accept checks the syntax without throwing.
bool IsEventLine(std::string_view line) {
    return !line.empty() && line.front() == '{' && nlohmann::json::accept(line);
}

// A missing file counts as empty, since file_size then sets the error code.
bool IsEmpty(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec || size == 0;
}

}  // namespace

PageEventQueue::PageEventQueue(Options options)
    : _options(std::move(options)), _self(std::make_shared<PageEventQueue*>(this)) {
    if (!_options.mailbox) _options.mailbox = std::make_shared<MainThreadMailbox>();
    // Without a timer function no step could ever run, so uploading is switched off as a whole.
    if (!_options.later) _options.send = nullptr;
}

PageEventQueue::~PageEventQueue() {
    Close();
}

void PageEventQueue::Close() {
    // Ends uploading only: Append can still write to the file, but Schedule returns early without
    // _self.
    _self.reset();
}

std::error_code PageEventQueue::Open() {
    if (_opened) return _openError;
    _opened = true;
    fs::create_directories(_options.directory, _openError);
    if (_openError) return _openError;
    // Opening for append creates the file if needed and leaves its contents untouched.
    std::ofstream probe(LivePath(), std::ios::app | std::ios::binary);
    if (!probe) _openError = std::make_error_code(std::errc::permission_denied);
    while (!_openError && !_held.empty() && Write(_held.front())) _held.pop_front();
    // What an earlier visit left undelivered goes first.
    if (!_openError && (!IsEmpty(OlderPath()) || !IsEmpty(LivePath()))) Schedule({});
    return _openError;
}

void PageEventQueue::OpenAsync(std::function<void(std::error_code)> answer) {
    const std::error_code error = Open();
    // The file has been tried by now, but the answer waits for the mailbox to be pumped, so it
    // does not run inside this call.
    _options.mailbox->Post([answer = std::move(answer), error] {
        if (answer) answer(error);
    });
}

void PageEventQueue::Append(std::string_view line) {
    std::string text(line);
    text += '\n';
    if (_opened && !_openError && _held.empty() && Write(text)) {
        Schedule(_options.gather);
        return;
    }
    if (_held.size() >= _options.maxHeldLines) _held.pop_front();
    _held.push_back(std::move(text));
}

bool PageEventQueue::Write(const std::string& text) {
    {
        std::ofstream out(LivePath(), std::ios::app | std::ios::binary);
        if (!(out << text) || !out.flush()) return false;
    }
    std::error_code ec;
    // On an error file_size returns the largest possible value, which would pass the comparison,
    // hence the check of ec.
    if (fs::file_size(LivePath(), ec) > _options.maxBytes && !ec) KeepNewerHalf();
    return true;
}

// From the first whole line of the newer half on.
void PageEventQueue::KeepNewerHalf() {
    // Read whole before the truncating open below empties the file. With "aa\nbbb\ncc\n" (10
    // bytes) the search from byte 5 finds the newline at byte 6, and "cc\n" stays.
    const std::string all = FileText(LivePath());
    const std::size_t cut = all.find('\n', all.size() / 2);
    std::ofstream out(LivePath(), std::ios::trunc | std::ios::binary);
    if (cut != std::string::npos) out << all.substr(cut + 1);
}

// ---------------------------------------------------------------- uploading

// One step at a time: a step waited for or a batch out keeps the next one back.
void PageEventQueue::Schedule(std::chrono::milliseconds pause) {
    // Lines that arrive while a step is pending start no timer of their own: with a gather time of
    // 1000 ms, lines written at 0 and 900 ms are both on disk when the step runs at 1000 ms.
    if (!_options.send || _busy || !_self) return;
    _busy = true;
    _options.later(pause, [self = std::weak_ptr<PageEventQueue*>(_self)] {
        if (const auto queue = self.lock()) {
            (*queue)->_busy = false;
            (*queue)->UploadStep();
        }
    });
}

void PageEventQueue::UploadStep() {
    std::error_code ec;
    if (IsEmpty(OlderPath())) {
        if (IsEmpty(LivePath())) return;  // nothing to send: no timer until the next line
        // Append starts a new live file after this, so offsets into the older file stay valid
        // while a batch is out.
        fs::rename(LivePath(), OlderPath(), ec);
        if (ec) {
            Answered(0, {false, "the queue cannot be moved aside: " + ec.message()});
            return;
        }
    }
    // Whole lines from the first on, at least one however long; a line that is no event is dropped.
    const std::string older = FileText(OlderPath());
    std::string body;
    std::size_t end = 0;
    std::size_t skipped = 0;
    while (end < older.size()) {
        std::size_t newline = older.find('\n', end);
        if (newline == std::string::npos) newline = older.size();
        const std::string_view line = std::string_view(older).substr(end, newline - end);
        // On a break, end still marks the start of the line that did not fit. With the default
        // limit of 262144 bytes, a body of 200000 and a line of 70000 make 270001, so that line
        // opens the next batch.
        if (!body.empty() && body.size() + line.size() + 1 > _options.batchBytes) break;
        // For a last line without a newline, newline + 1 would lie past the end of the text.
        end = std::min(newline + 1, older.size());
        if (IsEventLine(line)) {
            body.append(line);
            body.push_back('\n');
        } else {
            ++skipped;
        }
    }
    if (skipped > 0)
        Log::Error("<color=orange>Skipped " + std::to_string(skipped) + " unreadable lines of " +
                   OlderPath().string() + "</color>");
    if (body.empty()) {
        // Only unusable lines were read; passing them on as delivered removes them without a send.
        Answered(end, {true, {}});
        return;
    }
    _busy = true;
    _options.send(_options.name, std::move(body),
                  [self = std::weak_ptr<PageEventQueue*>(_self), end](UploadResult result) {
                      if (const auto queue = self.lock()) {
                          (*queue)->_busy = false;
                          (*queue)->Answered(end, result);
                      }
                  });
}

// The batch ending at batchEnd of the older file was delivered, or not.
void PageEventQueue::Answered(std::size_t batchEnd, const UploadResult& result) {
    if (!result.delivered) {
        if (++_failures == 1)
            Log::Info("<color=orange>Analytics upload of " + _options.name + " failed (" + result.problem +
                      "); trying again</color>");
        // The older file is left as it was, so the next step builds the same batch from its start.
        Schedule(FileEventQueue::RetryPause(_failures, _options.firstRetry, _options.longestRetry));
        return;
    }
    if (_failures > 0)
        Log::Info("<color=orange>Analytics upload of " + _options.name + " works again</color>");
    _failures = 0;
    const std::string older = FileText(OlderPath());
    std::error_code ec;
    // With 600 bytes in the file and a batchEnd of 400, bytes 400 to 599 become the new older
    // file; with a batchEnd of 600 the file is deleted.
    if (batchEnd >= older.size()) {
        fs::remove(OlderPath(), ec);
    } else {
        // The rest through a new file: should it fail, the batch is sent again rather than the rest lost.
        fs::path rest = OlderPath();
        rest += ".new";
        std::ofstream out(rest, std::ios::trunc | std::ios::binary);
        if (out << std::string_view(older).substr(batchEnd) && out.flush()) {
            out.close();
            fs::rename(rest, OlderPath(), ec);
        }
    }
    if (_options.sent) _options.sent();
    // A backlog continues without a pause, while newer lines are given the gathering time first.
    if (!IsEmpty(OlderPath()))
        Schedule({});
    else if (!IsEmpty(LivePath()))
        Schedule(_options.gather);
}

}  // namespace Platform::Analytics
