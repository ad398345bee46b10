#include "platform/device/PageSafeArea.h"

#include <emscripten/emscripten.h>

namespace {

std::optional<Platform::PageSafeArea>& Reported() {
    static std::optional<Platform::PageSafeArea> insets;
    return insets;
}

}  // namespace

// The page calls this at start and on every resize with env(safe-area-inset-*).
extern "C" EMSCRIPTEN_KEEPALIVE void numora_set_safe_area(float top, float right, float bottom, float left) {
    Reported() = Platform::PageSafeArea{top, right, bottom, left};
}

namespace Platform {

std::optional<PageSafeArea> PageSafeAreaInsets() {
    return Reported();
}

}  // namespace Platform
