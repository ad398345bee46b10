#pragma once

#include <functional>
#include <utility>

namespace Korvanta::Ad {

// Whether the device is online, asked before a rewarded video is offered.
// The test network needs no network, so until the app gives a real check
// the answer is yes.
class ConnectionCheck {
public:
    static bool HasConnection() { return !s_check || s_check(); }
    // nullptr puts the default back.
    static void Set(std::function<bool()> check) { s_check = std::move(check); }

private:
    static inline std::function<bool()> s_check;
};

}  // namespace Korvanta::Ad
