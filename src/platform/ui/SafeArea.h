#pragma once

#include <optional>

namespace Platform {

// How far each edge of the window is covered by a notch, a rounded corner or
// a system bar, in window points. Buttons keep inside; backgrounds still
// reach the edges.
struct SafeAreaInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;

    bool operator==(const SafeAreaInsets&) const = default;
};

// Insets that take the place of the system's (the browser's page reports its
// own, tests set theirs); none: the system's, or no insets where it has none.
void SetSafeAreaInsetsOverride(std::optional<SafeAreaInsets> insets);
std::optional<SafeAreaInsets> SafeAreaInsetsOverride();

}  // namespace Platform
