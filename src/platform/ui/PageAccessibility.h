#pragma once

#include <optional>
#include <string>

namespace Platform {

// What a page offers assistive technology. In the browser Announce puts a
// line in the page's polite live region, which a screen reader speaks, and
// PrefersReducedMotion is the browser's prefers-reduced-motion. The desktop
// has no reader to speak to: with NUMORA_ANNOUNCE_LOG=1 each line goes to
// the log as "Announce: TEXT", and there is no preference.
void Announce(const std::string& text);
std::optional<bool> PrefersReducedMotion();

}  // namespace Platform
