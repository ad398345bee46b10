#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Key.h"

namespace Platform {

// One line of an automation script.
struct ScriptCommand {
    enum class Kind {
        Wait,
        WaitFor,
        Tap,
        TapIf,
        Press,
        Release,
        KeyPress,
        Pause,
        Resume,
        Focus,
        Screenshot,
        DumpUi,
        Window,
        Quit
    };

    Kind kind = Kind::Quit;
    int line = 0;          // 1-based line in the file
    double seconds = 0.0;  // wait; wait-for: the time limit
    std::string argument;  // tap/tap-if/press/wait-for: object name; screenshot/dump-ui: path
    KeyStroke key;         // key
    bool on = false;       // focus on|off
    int width = 0;         // window WxH, in points
    int height = 0;
};

// A parsed script; `error` is empty when every line was understood, else it
// names the file and the first bad line ("script.txt:3: ...").
struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
    std::string error;

    bool Ok() const { return error.empty(); }
};

// Bounds of what a script may ask for.
inline constexpr int kMinScriptWindowWidth = 120, kMinScriptWindowHeight = 200, kMaxScriptWindowSide = 4096;
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;
inline constexpr double kMaxScriptSeconds = 3600.0;  // one wait or wait-for
inline constexpr double kDefaultWaitForSeconds = 10.0;
inline constexpr std::size_t kMaxQuotedChars = 80;  // of a line, in an error message

// Parses the text of a script; `file` labels the messages. A leading UTF-8
// byte-order mark is skipped and lines may end in CR LF.
Script ParseScript(std::string_view text, const std::string& file);
// Reads and parses a file. Only a regular file of at most kMaxScriptBytes is
// read (a FIFO, a device or a directory is refused without blocking); one
// that cannot be read is an error too.
Script LoadScript(const std::string& path);

// "file:line: message", the shape of every script error.
std::string ScriptErrorText(const std::string& file, int line, std::string_view message);
// Text from a script line as an error message shows it: at most
// kMaxQuotedChars characters ("..." marks a cut), control bytes as \xNN.
std::string QuoteScriptText(std::string_view text);

}  // namespace Platform
