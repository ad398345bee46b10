#pragma once

#include <string>
#include <string_view>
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

// Asks the machine whether it is online: an interface with a routable
// address, a default route, and a resolver that answers. Each step is a
// plain system query; ConnectivityMonitor runs them off the frame.
class Connectivity {
public:
    // Asks the system now; a few tens of microseconds, fine to call every few seconds.
    static Platform::NetworkReachability NetworkReachability();
    // Reachable when some interface other than loopback is up, has a carrier
    // and holds an IPv4 or IPv6 address that is not link-local.
    static Platform::NetworkReachability FromInterfaces(const std::vector<InterfaceAddress>& interfaces);
    static std::vector<InterfaceAddress> ListInterfaces();

    // Whether the kernel's routing tables (the text of /proc/net/route and
    // /proc/net/ipv6_route) hold a default route that is up, not a reject
    // route, and leaves through an interface other than loopback.
    static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);
    // The same, read from the running system; no traffic.
    static bool HasDefaultRoute();

    // Asks the configured resolver for the root zone's authority record:
    // true when it answers at all (a name that does not exist is an answer),
    // false when it cannot be reached or fails. One small query; waits about
    // a second per configured name server at most.
    static bool ResolverAnswers();

    // Interfaces and the default route: what can be known without traffic.
    static Platform::NetworkReachability LocalReachability();
    // LocalReachability, then the resolver: the full answer. Blocks (see ResolverAnswers).
    static Platform::NetworkReachability Probe();
};

}  // namespace Platform
