/*
 * Supplies what queue tests need around them: scratch files, waiting with a deadline, and an
 * uploader whose successes and failures are scripted. The waiting helpers pump on the caller's own
 * thread between checks, so callbacks that depend on the pump run there. The uploader records its
 * attempts under a mutex, so another thread can upload while the test reads copies.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/BatchUploader.h"
#include "platform/analytics/MainThreadMailbox.h"
#include "platform/log/Log.h"

namespace AnalyticsTest {

namespace fs = std::filesystem;

// Owns a directory and removes it with its contents at the end. Copying is off because two owners
// would both delete it.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // The process id and a random number keep test programs running side by side out of each
        // other's directory.
        _path = fs::temp_directory_path() /
                ("numora-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        fs::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports failure without throwing a filesystem error, which would end
        // the program from a destructor.
        fs::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& file, const std::string& text) {
    // Replaces any earlier contents. The temporary stream closes at the end of the statement, so
    // the text can be read back at once.
    std::ofstream(file, std::ios::binary) << text;
}

// A final newline adds no empty line, and an unfinished last line still counts: "a\nb\n" and
// "a\nb" both give two.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Waits (pumping the mailbox, as the main thread would) until done() holds; false after limit.
inline bool Eventually(const std::function<void()>& pump, const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // Pumps before checking, so the effect of a callback is seen in the same round.
        pump();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pump();
    return done();
}
inline bool Eventually(Platform::Analytics::MainThreadMailbox& mailbox, const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return Eventually([&] { mailbox.Pump(); }, done, limit);
}

// An uploader that answers from a script (true: delivered) and keeps what it was sent.
class ScriptedUploader final : public Platform::Analytics::IBatchUploader {
public:
    explicit ScriptedUploader(std::vector<bool> answers = {}, bool thenDeliver = true)
        : _answers(std::move(answers)), _thenDeliver(thenDeliver) {}

    Platform::Analytics::UploadResult Upload(std::string_view queue, const std::string& body,
                                             const std::atomic<bool>&) override {
        std::lock_guard lock(_mutex);
        // The number of attempts so far is the index of this one, so it must be read before the
        // push. With answers {false, true} the first upload fails, the second delivers and later
        // ones follow _thenDeliver. All queues share the one script.
        const bool delivered = _attempts.size() < _answers.size() ? _answers[_attempts.size()] : _thenDeliver;
        _attempts.push_back({std::string(queue), body, delivered, std::chrono::steady_clock::now()});
        return {delivered, delivered ? "" : "HTTP 503"};
    }

    struct Attempt {
        std::string queue, body;
        bool delivered;
        // Steady time, so the gaps between attempts can be measured even if the wall clock is
        // changed.
        std::chrono::steady_clock::time_point at;
    };
    std::vector<Attempt> Attempts() const {
        std::lock_guard lock(_mutex);
        return _attempts;
    }
    // The lines of every delivered batch, in order.
    std::vector<std::string> Delivered() const {
        std::vector<std::string> lines;
        // Attempts() returns a copy, so the lock is not held while the bodies are split.
        for (const Attempt& attempt : Attempts())
            if (attempt.delivered)
                for (const std::string& line : Lines(attempt.body)) lines.push_back(line);
        return lines;
    }

private:
    std::vector<bool> _answers;
    bool _thenDeliver;
    mutable std::mutex _mutex;
    std::vector<Attempt> _attempts;
};

}  // namespace AnalyticsTest
