#include "platform/ui/PageAccessibility.h"

// The page's live region and media query (web/numora-library.js).
extern "C" void numora_announce(const char* text);
extern "C" int numora_prefers_reduced_motion();

namespace Platform {

void Announce(const std::string& text) {
    numora_announce(text.c_str());
}

std::optional<bool> PrefersReducedMotion() {
    return numora_prefers_reduced_motion() == 1;
}

}  // namespace Platform
