#include "platform/device/PageSafeArea.h"

namespace Platform {

std::optional<PageSafeArea> PageSafeAreaInsets() {
    return std::nullopt;
}

}  // namespace Platform
