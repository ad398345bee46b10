#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Debug, Info, Error };

// The engine's log. Lines are kept exactly as written (rich-text colour tags
// included) for listeners and the log file; a terminal shows the tags as colours.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Receives every line as written; returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Appends every line, as written, to this file (empty path: no file).
    static void SetFile(const std::string& path);
    // Lines below this level are not printed on the terminal (listeners and the file get them all).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);

    // "<color=yellow>x</color>" -> ANSI colours, or plain text when colour is false.
    static std::string RenderTags(std::string_view line, bool colour);
};

// Collects log lines while in scope; handy in tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    int _id;
    std::vector<std::string> _lines;
};

}  // namespace Platform
