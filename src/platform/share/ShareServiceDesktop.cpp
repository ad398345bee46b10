/*
 * Shares text by copying it to SDL's clipboard and, when a log file is configured, appending it
 * there as well. The text is flattened to one line first, and each route is tried whatever became
 * of the other. The callback runs before the call returns and reports success if either route
 * worked.
 */
#include "platform/share/DesktopShareService.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/log/Log.h"

namespace Platform {
namespace {

constexpr const char* kLogVariable = "NUMORA_URL_LOG";

// One line whatever the text holds.
std::string OneLine(std::string text) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and would
    // be blanked as control characters.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return text;
}

// One write with O_APPEND, as the link log is written: lines never interleave.
bool AppendLine(const std::filesystem::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string text = line + "\n";
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The close stands first in the && so that the descriptor is released even after a failed
    // write; an error from it fails the line too.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    return ok;
}

}  // namespace

std::shared_ptr<IShareService> MakePlatformShareService() {
    return std::make_shared<DesktopShareService>();
}

DesktopShareService::DesktopShareService() {
    const char* log = std::getenv(kLogVariable);
    if (log && *log) _logFile = log;
}

void DesktopShareService::Share(const std::string& text, std::function<void(ShareOutcome)> done) {
    const std::string line = OneLine(text);
    // The clipboard needs SDL's video; a headless run has none.
    const bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(line.c_str()) == 0;
    if (!copied && SDL_WasInit(SDL_INIT_VIDEO) != 0)
        Log::Error(std::string("Share: the clipboard refused the text: ") + SDL_GetError());
    bool logged = false;
    if (!_logFile.empty()) {
        logged = AppendLine(_logFile, kLogPrefix + line);
        if (!logged) Log::Error("Share: could not write " + _logFile.string());
    }
    if (copied || logged) Log::Info("Share: copied " + line);
    if (done) done(copied || logged ? ShareOutcome::Copied : ShareOutcome::Failed);
}

}  // namespace Platform
