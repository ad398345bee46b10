/*
 * Vets a link by its scheme, then either appends it to the log file or passes it to the launcher
 * as an argument of xdg-open. The log file path decides the route: while it is set, neither links
 * nor the network settings reach the launcher. Refusals and failed starts come back as false with
 * an error in the log, and messages about allowed links leave out everything from the question
 * mark on.
 */
#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/files/RegularFile.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {

std::string LowerScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) {
        // The cctype functions are undefined for negative values, which a plain char above 0x7F
        // may have.
        const auto u = static_cast<unsigned char>(c);
        // Not a scheme at all (and nothing we would echo into a log line).
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(u));
    }
    return scheme;
}

// Enough to tell what was opened without writing query values (mail bodies
// carry device details) into the log.
std::string_view WithoutQuery(std::string_view url) {
    // Without a question mark find gives npos, and substr then keeps the whole link.
    return url.substr(0, url.find('?'));
}

// Network settings programs of the common desktops, most specific first.
const std::array<std::vector<std::string>, 4> kNetworkSettingsPrograms = {{
    {"gnome-control-center", "network"},
    {"systemsettings", "kcm_networkmanagement"},
    {"systemsettings5", "kcm_networkmanagement"},
    {"nm-connection-editor"},
}};

}  // namespace

UrlOpener::UrlOpener(Launcher launcher) : _launcher(std::move(launcher)) {}

bool UrlOpener::IsAllowed(std::string_view url) {
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return false;
    }
    const std::string scheme = LowerScheme(url);
    const std::string_view rest = url.substr(scheme.size() + (scheme.empty() ? 0 : 1));
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.starts_with("//");
    if (scheme == "mailto") return !rest.empty();
    return false;
}

bool UrlOpener::Open(std::string_view url) const {
    if (!IsAllowed(url)) {
        const std::string scheme = LowerScheme(url);
        Log::Error("UrlOpener: refused a link" +
                   (scheme.empty() ? std::string() : " with scheme \"" + scheme + "\""));
        return false;
    }
    if (!_logFile.empty()) {
        if (!AppendToLog(url)) return false;
        Log::Info("UrlOpener: logged " + std::string(WithoutQuery(url)));
        return true;
    }
    if (!_launcher || !_launcher({"xdg-open", std::string(url)})) {
        Log::Error("UrlOpener: could not start xdg-open for " + std::string(WithoutQuery(url)));
        return false;
    }
    Log::Info("UrlOpener: opening " + std::string(WithoutQuery(url)));
    return true;
}

bool UrlOpener::OpenNetworkSettings() const {
    if (!_logFile.empty()) return AppendToLog(kSettingsLine);
    for (const std::vector<std::string>& argv : kNetworkSettingsPrograms) {
        // A true result means only that the program started, so the first one that starts ends the
        // search. With no launcher set, every entry is passed over.
        if (_launcher && _launcher(argv)) {
            Log::Info("UrlOpener: opening the network settings with " + argv[0]);
            return true;
        }
    }
    Log::Error("UrlOpener: no network settings program found");
    return false;
}

std::string UrlOpener::EscapeQueryValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too.
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // High half first, byte by byte: a space (0x20) becomes %20, and a two-byte UTF-8
            // letter becomes two escapes.
            out += kHex[u >> 4];
            out += kHex[u & 0x0F];
        }
    }
    return out;
}

// One write with O_APPEND: lines of concurrent writers never interleave.
bool UrlOpener::AppendToLog(std::string_view line) const {
    const Files::Opened opened = Files::OpenRegular(_logFile, O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (opened.fd < 0) {
        Log::Error("UrlOpener: could not write " + _logFile.string() + " (" + opened.error.message() + ")");
        return false;
    }
    const std::string text = std::string(line) + "\n";
    bool ok = ::write(opened.fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The close stands first so that it runs even after a failed write; otherwise the descriptor
    // would leak.
    ok = ::close(opened.fd) == 0 && ok;
    if (!ok) Log::Error("UrlOpener: could not write " + _logFile.string());
    return ok;
}

}  // namespace Platform
