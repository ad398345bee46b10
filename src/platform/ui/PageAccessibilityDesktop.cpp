/*
 * Sends announcements to the log on request and reports no motion preference.
 */
#include <cstdlib>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/ui/PageAccessibility.h"

namespace Platform {

void Announce(const std::string& text) {
    // Evaluated once, on the first call; changing the variable later has no effect.
    static const bool logged = [] {
        const char* flag = std::getenv("NUMORA_ANNOUNCE_LOG");
        return flag && std::strcmp(flag, "1") == 0;
    }();
    if (logged) Log::Info("Announce: " + text);
}

std::optional<bool> PrefersReducedMotion() {
    return std::nullopt;
}

}  // namespace Platform
