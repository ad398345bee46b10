#pragma once

#include <optional>

#include "platform/ui/SafeArea.h"

namespace Platform {

// The insets the page reports for the browser's safe area (notches, rounded
// corners), in window points; none outside a browser or before the page said.
std::optional<SafeAreaInsets> PageSafeAreaInsets();

}  // namespace Platform
