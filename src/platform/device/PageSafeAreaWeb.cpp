#include "platform/device/PageSafeArea.h"

#include <emscripten/emscripten.h>

namespace {

std::optional<Platform::SafeAreaInsets>& Reported() {
    static std::optional<Platform::SafeAreaInsets> insets;
    return insets;
}

}  // namespace

// The page calls this at start and on every resize with env(safe-area-inset-*).
extern "C" EMSCRIPTEN_KEEPALIVE void numora_set_safe_area(float top, float right, float bottom, float left) {
    Reported() = Platform::SafeAreaInsets{top, right, bottom, left};
}

namespace Platform {

std::optional<SafeAreaInsets> PageSafeAreaInsets() {
    return Reported();
}

}  // namespace Platform
