/*
 * Holds one process-wide inset override, empty until set; passing an empty optional clears it.
 */
#include "platform/ui/SafeArea.h"

namespace Platform {
namespace {
std::optional<SafeAreaInsets> g_override;
}

void SetSafeAreaInsetsOverride(std::optional<SafeAreaInsets> insets) {
    g_override = insets;
}

std::optional<SafeAreaInsets> SafeAreaInsetsOverride() {
    return g_override;
}

}  // namespace Platform
