/*
 * Sends each line to up to three places in turn: the terminal, the log file and the registered
 * listeners. One shared state holds the settings, the file descriptor and the listeners, and the
 * static methods work on it. Only the terminal copy goes through tag rendering and the level
 * filter; the others get the text with its tags. LogCapture is a listener that stores lines for as
 * long as it lives.
 */
#include "platform/log/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "platform/files/RegularFile.h"

namespace Platform {
namespace {

struct LogState {
    std::map<int, Log::Listener> listeners;
    // Ids only go up, so an old id never matches a newer listener.
    int nextId = 1;
    int file = -1;  // the run log, appended to
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
    bool colour = isatty(STDERR_FILENO) != 0;
};

// Built on first use, so logging from another file's static initialiser finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* AnsiFor(std::string_view name) {
    static const std::pair<const char*, const char*> table[] = {
        {"red", "\033[31m"},     {"green", "\033[32m"}, {"yellow", "\033[33m"},       {"blue", "\033[34m"},
        {"magenta", "\033[35m"}, {"cyan", "\033[36m"},  {"orange", "\033[38;5;208m"}, {"white", "\033[37m"},
        {"grey", "\033[90m"},    {"gray", "\033[90m"},
    };
    for (const auto& [key, code] : table)
        if (name == key) return code;
    // An unknown colour name gives the terminal's default foreground.
    return "\033[39m";
}

}  // namespace

std::string Log::RenderTags(std::string_view line, bool colour) {
    std::string out;
    out.reserve(line.size() + 16);
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == '<') {
            size_t close = line.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = line.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
                    std::string_view name = tag.substr(6);
                    // Strips the quotes by length: "red" with its quotes is 5 characters, so 3 are
                    // kept from index 1. A lone quote leaves an empty name.
                    if (!name.empty() && (name.front() == '"' || name.front() == '\''))
                        name = name.substr(1, name.size() >= 2 ? name.size() - 2 : 0);
                    if (colour) out += AnsiFor(name);
                } else if (tag == "/color") {
                    if (colour) out += "\033[39m";
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                    if (colour) out += tag == "b" ? "\033[1m" : tag == "/b" ? "\033[22m" : "";
                } else {
                    // An unknown tag stays in the text. Only its '<' is copied before scanning
                    // resumes, so in "<<b>" the inner tag is still found.
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += line[i++];
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    if (s.consoleEnabled && level >= s.consoleLevel) {
        std::string shown = RenderTags(line, s.colour);
        if (level == LogLevel::Error && s.colour)
            shown = "\033[31m[error]\033[0m " + shown;
        else if (level == LogLevel::Error)
            shown = "[error] " + shown;
        shown += '\n';
        std::fwrite(shown.data(), 1, shown.size(), stderr);
    }
    if (s.file >= 0) {
        std::string text = level == LogLevel::Error ? "E " : level == LogLevel::Info ? "I " : "D ";
        text.append(line).push_back('\n');
        std::string_view left = text;
        // write may accept only part of the line, so the rest is retried; an error other than
        // EINTR drops what is left.
        while (!left.empty()) {
            const ssize_t n = ::write(s.file, left.data(), left.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            left.remove_prefix(static_cast<size_t>(n));
        }
    }
    if (!s.listeners.empty()) {
        // Copy so a listener may remove itself while being called.
        auto listeners = s.listeners;
        // Called in id order; a listener added during this loop first hears the next line.
        for (auto& [id, fn] : listeners) fn(level, line);
    }
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    if (s.file >= 0) ::close(s.file);
    s.file = -1;
    if (path.empty()) return;
    const Files::Opened opened = Files::OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
    // Stored before reporting: on failure this is -1, so the Error below skips the file and
    // reaches the terminal and listeners.
    s.file = opened.fd;
    if (opened.fd < 0) Error("The log file " + path + " cannot be opened (" + opened.error.message() + ")");
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

// The listener holds this object's address, so the destructor must remove it before _lines goes
// away.
LogCapture::LogCapture()
    : _id(Log::AddListener([this](LogLevel, std::string_view line) { _lines.emplace_back(line); })) {}

LogCapture::~LogCapture() {
    Log::RemoveListener(_id);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts matching lines, not occurrences: a line holding the text twice adds one.
size_t LogCapture::Count(std::string_view text) const {
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

}  // namespace Platform
