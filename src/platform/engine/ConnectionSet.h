#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Event.h"

namespace Platform {

// The listeners a component keeps while it is active: filled in OnEnable,
// cleared in OnDisable (and on destruction), so no listener outlives its
// subscription. A copy starts empty, as Instantiate expects.
class ConnectionSet {
public:
    ConnectionSet() = default;
    ConnectionSet(const ConnectionSet&) {}
    ConnectionSet& operator=(const ConnectionSet&) {
        Clear();
        return *this;
    }
    ~ConnectionSet() { Clear(); }

    ConnectionSet& operator+=(Connection connection) {
        _connections.emplace_back(std::move(connection));
        return *this;
    }
    // Drops every listener; true when any was held.
    bool Clear() {
        const bool held = !_connections.empty();
        _connections.clear();
        return held;
    }
    bool Empty() const { return _connections.empty(); }

private:
    std::vector<ScopedConnection> _connections;
};

}  // namespace Platform
