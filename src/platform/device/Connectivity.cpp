#include "platform/device/Connectivity.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace Platform {

Platform::NetworkReachability Connectivity::FromInterfaces(const std::vector<InterfaceAddress>& interfaces) {
    for (const InterfaceAddress& a : interfaces) {
        if (!a.up || !a.running || a.loopback || a.linkLocal) continue;
        if (a.family == AF_INET || a.family == AF_INET6)
            return Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return Platform::NetworkReachability::NotReachable;
}

std::vector<InterfaceAddress> Connectivity::ListInterfaces() {
    std::vector<InterfaceAddress> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr) continue;
        InterfaceAddress a;
        a.name = it->ifa_name ? it->ifa_name : "";
        a.up = (it->ifa_flags & IFF_UP) != 0;
        a.running = (it->ifa_flags & IFF_RUNNING) != 0;
        a.loopback = (it->ifa_flags & IFF_LOOPBACK) != 0;
        a.family = it->ifa_addr->sa_family;
        if (a.family == AF_INET) {
            sockaddr_in v4{};
            std::memcpy(&v4, it->ifa_addr, sizeof v4);
            const uint32_t host = ntohl(v4.sin_addr.s_addr);
            a.linkLocal = (host >> 16) == 0xA9FE;  // 169.254.0.0/16
        } else if (a.family == AF_INET6) {
            sockaddr_in6 v6{};
            std::memcpy(&v6, it->ifa_addr, sizeof v6);
            const unsigned char* b = v6.sin6_addr.s6_addr;
            a.linkLocal = b[0] == 0xFE && (b[1] & 0xC0) == 0x80;  // fe80::/10
        }
        out.push_back(std::move(a));
    }
    freeifaddrs(list);
    return out;
}

Platform::NetworkReachability Connectivity::NetworkReachability() {
    return FromInterfaces(ListInterfaces());
}

}  // namespace Platform
