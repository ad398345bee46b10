#pragma once

#include <functional>
#include <string>

namespace Platform {

// A page address "#/level/CODE" names a shared level. Watch hands the code of
// the address the page opened with, and of each later change of it, to
// `open`; the desktop has --level instead, so there Watch does nothing.
class PageLevelLink {
public:
    static void Watch(std::function<void(const std::string& code)> open);
};

}  // namespace Platform
