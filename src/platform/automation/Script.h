#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Key.h"

namespace Platform {

// One line of an automation script.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Press, Release, KeyPress, Pause, Resume, Focus, Screenshot, DumpUi, Quit };

    Kind kind = Kind::Quit;
    int line = 0;          // 1-based line in the file
    double seconds = 0.0;  // wait
    std::string argument;  // tap/press: object name; screenshot/dump-ui: path
    KeyStroke key;         // key
    bool on = false;       // focus on|off
};

// A parsed script; `error` is empty when every line was understood, else it
// names the file and the first bad line ("script.txt:3: ...").
struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
    std::string error;

    bool Ok() const { return error.empty(); }
};

// Parses the text of a script; `file` labels the messages.
Script ParseScript(std::string_view text, const std::string& file);
// Reads and parses a file; a file that cannot be read is an error too.
Script LoadScript(const std::string& path);

// "file:line: message", the shape of every script error.
std::string ScriptErrorText(const std::string& file, int line, std::string_view message);

}  // namespace Platform
