#pragma once

#include <optional>

namespace Platform {

// The insets the page reports for the browser's safe area (notches, rounded
// corners), in window points; none outside a browser or before the page said.
struct PageSafeArea {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
};

std::optional<PageSafeArea> PageSafeAreaInsets();

}  // namespace Platform
