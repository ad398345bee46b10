#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Hands web and mail links to the desktop's opener (xdg-open).
//
// Only http, https and mailto links are passed on; anything else (file:,
// javascript:, a bare path, text with control characters) is refused and
// logged. The link goes to the opener as a plain argument, never through a
// shell, and Open returns without waiting for it.
class UrlOpener {
public:
    // Starts a program from argv (argv[0] is looked up on PATH) without
    // waiting for it; true when it could be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    UrlOpener();                            // launches xdg-open
    explicit UrlOpener(Launcher launcher);  // tests record what would run

    // True when the link was allowed and the opener started.
    bool Open(std::string_view url) const;

    static bool IsAllowed(std::string_view url);
    // The default launcher: spawns the program detached and reaps it in the background.
    static bool SpawnDetached(const std::vector<std::string>& argv);

private:
    Launcher _launcher;
};

}  // namespace Platform
