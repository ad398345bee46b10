// What an earlier run (or a power cut) left in an analytics queue file, read
// back by the next run: the queue opens, sets aside a half line, and sends the
// rest. Whatever the bytes, what reaches the server is whole lines of the
// file, each a JSON object, and the queue ends empty once all is delivered.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "platform/analytics/BatchUploader.h"
#include "platform/analytics/FileEventQueue.h"
#include "platform/analytics/MainThreadMailbox.h"

namespace fs = std::filesystem;
using namespace Platform::Analytics;

namespace {

class Recording final : public IBatchUploader {
public:
    UploadResult Upload(std::string_view, const std::string& body, const std::atomic<bool>&) override {
        std::lock_guard lock(mutex);
        sent += body;
        return {true, {}};
    }
    std::mutex mutex;
    std::string sent;
};

const fs::path& Directory() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("numora-fuzz-queue-" + std::to_string(::getpid()));
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    std::error_code ec;
    fs::remove_all(Directory(), ec);
    fs::create_directories(Directory());
    std::ofstream(Directory() / "app.jsonl", std::ios::binary) << text;

    auto uploader = std::make_shared<Recording>();
    FileEventQueue::Options options;
    options.directory = Directory();
    options.name = "app";
    options.uploader = uploader;
    options.mailbox = std::make_shared<MainThreadMailbox>();
    options.pollInterval = std::chrono::milliseconds(1);
    options.firstRetry = std::chrono::milliseconds(1);
    options.longestRetry = std::chrono::milliseconds(1);
    {
        FileEventQueue queue(options);
        if (queue.Open()) std::abort();
        // Everything delivered: nothing older is left to send.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The queue's thread renames the files meanwhile: ask without throwing.
        const auto pending = [&] {
            std::error_code sizeError, olderError;
            const auto live = fs::file_size(queue.LivePath(), sizeError);
            return fs::exists(queue.OlderPath(), olderError) || (!sizeError && live > 0);
        };
        while (pending()) {
            if (std::chrono::steady_clock::now() > deadline) std::abort();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        queue.Close();
    }

    std::lock_guard lock(uploader->mutex);
    std::string_view rest = uploader->sent;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        if (newline == std::string_view::npos) std::abort();  // a batch ends every line
        const std::string_view line = rest.substr(0, newline);
        rest.remove_prefix(newline + 1);
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object()) std::abort();
        // A line of the file as it was, never a piece of one.
        const std::string whole = "\n" + std::string(line) + "\n";
        if (("\n" + std::string(text)).find(whole) == std::string::npos) std::abort();
    }
    return 0;
}
