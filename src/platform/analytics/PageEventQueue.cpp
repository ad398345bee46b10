#include "platform/analytics/PageEventQueue.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace Platform::Analytics {
namespace fs = std::filesystem;

PageEventQueue::PageEventQueue(Options options) : _options(std::move(options)) {
    if (!_options.mailbox) _options.mailbox = std::make_shared<MainThreadMailbox>();
}

std::error_code PageEventQueue::Open() {
    if (_opened) return _openError;
    _opened = true;
    fs::create_directories(_options.directory, _openError);
    if (_openError) return _openError;
    std::ofstream probe(LivePath(), std::ios::app | std::ios::binary);
    if (!probe) _openError = std::make_error_code(std::errc::permission_denied);
    while (!_openError && !_held.empty() && Write(_held.front())) _held.pop_front();
    return _openError;
}

void PageEventQueue::OpenAsync(std::function<void(std::error_code)> answer) {
    const std::error_code error = Open();
    _options.mailbox->Post([answer = std::move(answer), error] {
        if (answer) answer(error);
    });
}

void PageEventQueue::Append(std::string_view line) {
    std::string text(line);
    text += '\n';
    if (_opened && !_openError && _held.empty() && Write(text)) return;
    if (_held.size() >= _options.maxHeldLines) _held.pop_front();
    _held.push_back(std::move(text));
}

bool PageEventQueue::Write(const std::string& text) {
    {
        std::ofstream out(LivePath(), std::ios::app | std::ios::binary);
        if (!(out << text) || !out.flush()) return false;
    }
    std::error_code ec;
    if (fs::file_size(LivePath(), ec) > _options.maxBytes && !ec) KeepNewerHalf();
    return true;
}

// From the first whole line of the newer half on.
void PageEventQueue::KeepNewerHalf() {
    std::string all;
    {
        std::ifstream in(LivePath(), std::ios::binary);
        all.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t cut = all.find('\n', all.size() / 2);
    std::ofstream out(LivePath(), std::ios::trunc | std::ios::binary);
    if (cut != std::string::npos) out << all.substr(cut + 1);
}

}  // namespace Platform::Analytics
