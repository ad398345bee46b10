#pragma once

#include <string>
#include <vector>

namespace Platform {

// The device's network state, numbered as the engine reports it. A desktop
// never reports a carrier data network.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// One network interface address as the system lists it.
struct InterfaceAddress {
    std::string name;
    bool up = false;       // administratively up
    bool running = false;  // has a carrier
    bool loopback = false;
    int family = 0;          // AF_INET, AF_INET6, or another family
    bool linkLocal = false;  // 169.254/16 or fe80::/10: no route beyond the link
};

class Connectivity {
public:
    // Asks the system now; a few tens of microseconds, fine to call every few seconds.
    static Platform::NetworkReachability NetworkReachability();
    // Reachable when some interface other than loopback is up, has a carrier
    // and holds an IPv4 or IPv6 address that is not link-local.
    static Platform::NetworkReachability FromInterfaces(const std::vector<InterfaceAddress>& interfaces);
    static std::vector<InterfaceAddress> ListInterfaces();
};

}  // namespace Platform
