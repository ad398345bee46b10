/*
 * Turns script text into a list of commands, all or nothing: the first bad line empties the list
 * and leaves only an error. LoadScript reads a whole file into memory and hands it to ParseScript,
 * which cuts it into lines, strips comments and passes the first word and the rest to ParseLine.
 * The line parsers return an error message, empty for success, and write their result through a
 * reference. Arguments are copied into the command, so the text need not outlive the parse.
 */
#include "platform/automation/Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace Platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A fixed set of characters, independent of the locale and well defined for negative char values,
// which std::isspace is not.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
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

// The whole text has to be a number: "5s", " 5", "+5" and an empty text all give nullopt.
// from_chars also reads "inf" and "nan", so callers must rule those out themselves.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Seconds for wait and wait-for: a number from 0 to kMaxScriptSeconds; else the error message.
std::string ParseSeconds(const std::string& command, std::string_view text, double& out) {
    const auto value = ParseNumber(text);
    // NaN compares false with everything, so without isfinite it would slip past both range
    // checks. `out` keeps its old value on every error.
    if (!value || !std::isfinite(*value) || *value < 0.0)
        return command + ": bad seconds '" + QuoteScriptText(text) + "'";
    if (*value > kMaxScriptSeconds)
        return command + ": at most " + std::to_string(static_cast<int>(kMaxScriptSeconds)) +
               " seconds, got '" + QuoteScriptText(text) + "'";
    out = *value;
    return {};
}

std::optional<ScriptCommand::Kind> KindOf(std::string_view word) {
    using K = ScriptCommand::Kind;
    if (word == "wait") return K::Wait;
    if (word == "wait-for") return K::WaitFor;
    if (word == "tap") return K::Tap;
    if (word == "tap-if") return K::TapIf;
    if (word == "press") return K::Press;
    if (word == "release") return K::Release;
    if (word == "key") return K::KeyPress;
    if (word == "pause") return K::Pause;
    if (word == "resume") return K::Resume;
    if (word == "focus") return K::Focus;
    if (word == "screenshot") return K::Screenshot;
    if (word == "dump-ui") return K::DumpUi;
    if (word == "window") return K::Window;
    if (word == "quit") return K::Quit;
    return std::nullopt;
}

// wait-for NAME [SECONDS]: a last word that reads as a number is the time limit.
std::string ParseWaitFor(const std::string& command, std::string_view rest, ScriptCommand& cmd) {
    if (rest.empty()) return command + ": missing object name";
    cmd.argument = std::string(rest);
    cmd.seconds = kDefaultWaitForSeconds;
    // Object names may contain spaces, so only the last word is tried as a number. "Start Button
    // 5" waits 5 seconds for "Start Button", while a lone "3" has no space and stays a name. An
    // object called "Level 3" therefore needs an explicit limit, as in "Level 3 10"; otherwise the
    // 3 is taken as the limit.
    const size_t space = rest.find_last_of(" \t");
    if (space == std::string_view::npos) return {};
    const std::string_view last = rest.substr(space + 1);
    if (!ParseNumber(last)) return {};
    cmd.argument = std::string(Trim(rest.substr(0, space)));
    // A last word that is a number but out of range, such as -1, is an error and does not fall
    // back to being part of the name.
    return ParseSeconds(command, last, cmd.seconds);
}

// window WxH: a size the command line's --window would take.
std::string ParseWindow(const std::string& command, std::string_view rest, ScriptCommand& cmd) {
    const size_t x = rest.find('x');
    const auto w = x == std::string_view::npos ? std::nullopt : ParseNumber(rest.substr(0, x));
    const auto h = x == std::string_view::npos ? std::nullopt : ParseNumber(rest.substr(x + 1));
    // Comparing with floor rejects fractions and also NaN, which never equals itself; infinity
    // passes that test but fails the upper bound. With "800x600" the first x splits the text into
    // 800 and 600, while "800x600x2" fails because "600x2" is not a number. These checks also keep
    // the casts to int below in range.
    if (!w || !h || *w != std::floor(*w) || *h != std::floor(*h) || *w < kMinScriptWindowWidth ||
        *h < kMinScriptWindowHeight || *w > kMaxScriptWindowSide || *h > kMaxScriptWindowSide)
        return command + ": expected a size WxH from 120x200 to 4096x4096, got '" + QuoteScriptText(rest) +
               "'";
    cmd.width = static_cast<int>(*w);
    cmd.height = static_cast<int>(*h);
    return {};
}

// Fills `cmd` from the command word and the rest of the line; returns an
// error message, empty when the line is good.
std::string ParseLine(std::string_view word, std::string_view rest, ScriptCommand& cmd) {
    using K = ScriptCommand::Kind;
    const auto kind = KindOf(word);
    if (!kind) return "unknown command '" + QuoteScriptText(word) + "'";
    cmd.kind = *kind;
    const std::string name(word);
    switch (*kind) {
        case K::Wait:
            if (rest.empty()) return name + ": missing seconds";
            return ParseSeconds(name, rest, cmd.seconds);
        case K::WaitFor:
            return ParseWaitFor(name, rest, cmd);
        case K::Tap:
        case K::TapIf:
        case K::Press:
            if (rest.empty()) return name + ": missing object name";
            cmd.argument = std::string(rest);
            return {};
        case K::Screenshot:
        case K::DumpUi:
            if (rest.empty()) return name + ": missing file name";
            cmd.argument = std::string(rest);
            return {};
        case K::Window:
            return ParseWindow(name, rest, cmd);
        case K::KeyPress: {
            if (rest.empty()) return name + ": missing key";
            const auto stroke = KeyStrokeFromName(rest);
            if (!stroke) return name + ": unknown key '" + QuoteScriptText(rest) + "'";
            cmd.key = *stroke;
            return {};
        }
        case K::Focus:
            if (rest == "on")
                cmd.on = true;
            else if (rest == "off")
                cmd.on = false;
            else
                return name + ": expected on or off, got '" + QuoteScriptText(rest) + "'";
            return {};
        case K::Release:
        case K::Pause:
        case K::Resume:
        case K::Quit:
            // Refused rather than ignored, so a slip such as "release Button" is reported instead
            // of releasing whatever is held.
            if (!rest.empty()) return name + ": unexpected argument '" + QuoteScriptText(rest) + "'";
            return {};
    }
    return {};
}

// For failures of the file as a whole: the message has no line number and the command list stays
// empty.
Script Refused(const std::string& path, const std::string& why) {
    Script script;
    script.file = path;
    script.error = path + ": " + why;
    return script;
}

}  // namespace

std::string ScriptErrorText(const std::string& file, int line, std::string_view message) {
    return file + ":" + std::to_string(line) + ": " + std::string(message);
}

std::string QuoteScriptText(std::string_view text) {
    // The limit counts input bytes before escaping, so a tab uses up one of them although it is
    // shown as the four characters \x09.
    const bool cut = text.size() > kMaxQuotedChars;
    if (cut) text = text.substr(0, kMaxQuotedChars);
    std::string out;
    out.reserve(text.size() + 3);
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for below
        // 0x20; the cast keeps UTF-8 letters from being escaped as control bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    if (cut) out += "...";
    return out;
}

Script ParseScript(std::string_view text, const std::string& file) {
    Script script;
    script.file = file;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t newline = text.find('\n', start);
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view raw = text.substr(start, end - start);
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so reported numbers match what an
        // editor shows.
        ++lineNumber;
        // For "tap Play # go" the comment cut leaves "tap Play " and Trim drops the last blank,
        // giving the word "tap" and the rest "Play".
        const std::string_view line = Trim(StripComment(raw));
        if (line.empty()) continue;
        const size_t space = line.find_first_of(" \t");
        // With no blank in the line `space` is npos, and substr then takes the whole line as the
        // word.
        const std::string_view word = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        ScriptCommand cmd;
        cmd.line = lineNumber;
        const std::string error = ParseLine(word, rest, cmd);
        if (!error.empty()) {
            // Drops the good lines before the bad one, so a caller cannot run half a script.
            script.commands.clear();
            script.error = ScriptErrorText(file, lineNumber, error);
            return script;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

Script LoadScript(const std::string& path) {
    // Non-blocking, so a FIFO without a writer cannot hold the run; only regular files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Refused(path, "cannot read the script");
    // Closes the descriptor on every return path below.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return Refused(path, "cannot read the script");
    if (!S_ISREG(info.st_mode)) return Refused(path, "not a regular file");
    const std::string tooLarge = "larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > kMaxScriptBytes)
        return Refused(path, tooLarge);
    // The file may grow while read: read one byte past the limit to notice.
    std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // A read into zero bytes of space returns 0 and would look like the end of the file, so
        // the buffer is enlarged first. It doubles up to 1048577 bytes, one past the limit;
        // filling that last byte proves the file too large, while a file of exactly 1048576 bytes
        // leaves it free and is accepted.
        if (filled == content.size()) {
            if (content.size() > kMaxScriptBytes) return Refused(path, tooLarge);
            content.resize(std::min(content.size() * 2, kMaxScriptBytes + 1));
        }
        const ssize_t n = ::read(fd, content.data() + filled, content.size() - filled);
        if (n < 0) {
            // A signal interrupted the read before any data came; trying again loses nothing.
            if (errno == EINTR) continue;
            return Refused(path, "cannot read the script");
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    // Cuts off the unused zero bytes, which would otherwise be parsed as script text.
    content.resize(filled);
    return ParseScript(content, path);
}

}  // namespace Platform
