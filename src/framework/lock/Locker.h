#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace Generics::Utility::Lock {

// A lock that many independent parties hold at once, each under its own id;
// it is free only when no id holds it.
class Locker {
public:
    // true when the first holder arrives, false when the last one leaves.
    Platform::Event<bool> StatusChanged;

    // value true adds `id` as a holder (once), false removes it.
    void Lock(bool value, std::string_view id);
    // Drops every holder and raises StatusChanged(false), even when it was free.
    void Clear();

    bool IsLocked() const { return !_prohibitors.empty(); }
    bool IsHeldBy(std::string_view id) const;
    // Holder ids in arrival order.
    const std::vector<std::string>& Prohibitors() const { return _prohibitors; }

private:
    std::vector<std::string> _prohibitors;
};

}  // namespace Generics::Utility::Lock
