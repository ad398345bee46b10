#include "platform/automation/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace Platform {
namespace {

std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A '#' at the start or after whitespace opens a comment; one inside a word
// ("shot#1.png") does not.
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

std::optional<ScriptCommand::Kind> KindOf(std::string_view word) {
    using K = ScriptCommand::Kind;
    if (word == "wait") return K::Wait;
    if (word == "tap") return K::Tap;
    if (word == "press") return K::Press;
    if (word == "release") return K::Release;
    if (word == "key") return K::KeyPress;
    if (word == "pause") return K::Pause;
    if (word == "resume") return K::Resume;
    if (word == "focus") return K::Focus;
    if (word == "screenshot") return K::Screenshot;
    if (word == "dump-ui") return K::DumpUi;
    if (word == "quit") return K::Quit;
    return std::nullopt;
}

// Fills `cmd` from the command word and the rest of the line; returns an
// error message, empty when the line is good.
std::string ParseLine(std::string_view word, std::string_view rest, ScriptCommand& cmd) {
    using K = ScriptCommand::Kind;
    const auto kind = KindOf(word);
    if (!kind) return "unknown command '" + std::string(word) + "'";
    cmd.kind = *kind;
    const std::string name(word);
    switch (*kind) {
        case K::Wait: {
            if (rest.empty()) return name + ": missing seconds";
            const auto seconds = ParseSeconds(rest);
            if (!seconds) return name + ": bad seconds '" + std::string(rest) + "'";
            cmd.seconds = *seconds;
            return {};
        }
        case K::Tap:
        case K::Press:
            if (rest.empty()) return name + ": missing object name";
            cmd.argument = std::string(rest);
            return {};
        case K::Screenshot:
        case K::DumpUi:
            if (rest.empty()) return name + ": missing file name";
            cmd.argument = std::string(rest);
            return {};
        case K::KeyPress: {
            if (rest.empty()) return name + ": missing key";
            const auto stroke = KeyStrokeFromName(rest);
            if (!stroke) return name + ": unknown key '" + std::string(rest) + "'";
            cmd.key = *stroke;
            return {};
        }
        case K::Focus:
            if (rest == "on")
                cmd.on = true;
            else if (rest == "off")
                cmd.on = false;
            else
                return name + ": expected on or off, got '" + std::string(rest) + "'";
            return {};
        case K::Release:
        case K::Pause:
        case K::Resume:
        case K::Quit:
            if (!rest.empty()) return name + ": unexpected argument '" + std::string(rest) + "'";
            return {};
    }
    return {};
}

}  // namespace

std::string ScriptErrorText(const std::string& file, int line, std::string_view message) {
    return file + ":" + std::to_string(line) + ": " + std::string(message);
}

Script ParseScript(std::string_view text, const std::string& file) {
    Script script;
    script.file = file;
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t newline = text.find('\n', start);
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::string_view line = Trim(StripComment(raw));
        if (line.empty()) continue;
        const size_t space = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        ScriptCommand cmd;
        cmd.line = lineNumber;
        const std::string error = ParseLine(word, rest, cmd);
        if (!error.empty()) {
            script.commands.clear();
            script.error = ScriptErrorText(file, lineNumber, error);
            return script;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

Script LoadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Script script;
        script.file = path;
        script.error = path + ": cannot read the script";
        return script;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return ParseScript(content.str(), path);
}

}  // namespace Platform
