#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Hands web and mail links to the desktop's opener (xdg-open), and opens the
// network settings.
//
// Only http, https and mailto links are passed on; anything else (file:,
// javascript:, a bare path, text with control characters) is refused and
// logged. The link goes to the opener as a plain argument, never through a
// shell, and Open returns without waiting for it.
//
// With NUMORA_URL_LOG set (for tests), nothing is opened: each link that
// would be is appended to that file as one line, and the network settings
// as the line "settings:network".
class UrlOpener {
public:
    // Starts a program from argv (argv[0] is looked up on PATH) without
    // waiting for it; true when it could be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr const char* kLogVariable = "NUMORA_URL_LOG";
    static constexpr const char* kSettingsLine = "settings:network";

    UrlOpener();                            // launches xdg-open, or logs to NUMORA_URL_LOG
    explicit UrlOpener(Launcher launcher);  // tests record what would run

    // True when the link was allowed and the opener started (or the line written).
    bool Open(std::string_view url) const;
    // Starts the first network settings program found (GNOME, KDE, then the
    // NetworkManager editor); false when there is none.
    bool OpenNetworkSettings() const;

    static bool IsAllowed(std::string_view url);
    // Percent-encodes everything but letters, digits and "-._~", as a query
    // value of a link needs it (a space is %20, a line break %0A).
    static std::string EscapeQueryValue(std::string_view text);
    // The default launcher: spawns the program detached and reaps it in the background.
    static bool SpawnDetached(const std::vector<std::string>& argv);

private:
    bool AppendToLog(std::string_view line) const;

    Launcher _launcher;
    std::filesystem::path _logFile;  // empty: launch
};

}  // namespace Platform
