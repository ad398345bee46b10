#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Platform::Analytics {

// One named parameter of an app-analytics event: an integer, a floating-point
// number or a text.
struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

}  // namespace Platform::Analytics
