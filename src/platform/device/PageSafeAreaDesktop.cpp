/*
 * Reports no insets at all, so callers get an empty optional.
 */
#include "platform/device/PageSafeArea.h"

namespace Platform {

std::optional<SafeAreaInsets> PageSafeAreaInsets() {
    return std::nullopt;
}

}  // namespace Platform
