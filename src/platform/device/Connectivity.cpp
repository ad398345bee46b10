/*
 * Decides whether the machine is online from its interface list, the kernel's routing tables and
 * the resolver. FromInterfaces and the two-argument HasDefaultRoute judge data handed to them,
 * while ListInterfaces and ReadProcFile fetch that data from the system. LocalReachability joins
 * the first two checks, and Probe adds the resolver last because it can block. No state is kept
 * between calls, and a source that cannot be read counts as offline.
 */
#include "platform/device/Connectivity.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Platform {
namespace {

constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT

// The digit test refuses signs and an "0x" prefix, which stoul would accept, and keeps it from
// throwing on other text. Sixteen digits fill a 64-bit unsigned long. "0003" gives 3; on false
// `out` is left as it was.
bool ParseHex(const std::string& text, unsigned long& out) {
    if (text.empty() || text.size() > 16) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    out = std::stoul(text, nullptr, 16);
    return true;
}

bool AllZero(const std::string& hex) {
    return !hex.empty() && hex.find_first_not_of('0') == std::string::npos;
}

bool IsUsableDefault(const std::string& iface, unsigned long flags) {
    return iface != "lo" && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ..., after a header line.
bool HasIpv4Default(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refCount, use, metric, mask;
        // The header line has enough words to pass here; it drops out below because "Flags" is not
        // hexadecimal.
        if (!(fields >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask))
            continue;
        unsigned long flagBits = 0;
        // The mask must be zero too: destination 00000000 with a mask that is not zero covers only
        // part of the address space and is no default route.
        if (!ParseHex(flags, flagBits) || !AllZero(destination) || !AllZero(mask)) continue;
        if (IsUsableDefault(iface, flagBits)) return true;
    }
    return false;
}

// Destination, its prefix length, source, its prefix length, next hop,
// metric, reference count, use, flags, interface.
bool HasIpv6Default(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flags, iface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refCount >>
              use >> flags >> iface))
            continue;
        unsigned long flagBits = 0;
        // An IPv6 address is 32 hex digits here, and prefix length "00" means that no bit of it
        // has to match. Flags 00200200 then fail, as they hold the reject bit and lack the up bit.
        if (destination.size() != 32 || !AllZero(destination) || !AllZero(prefix)) continue;
        if (ParseHex(flags, flagBits) && IsUsableDefault(iface, flagBits)) return true;
    }
    return false;
}

// A missing file gives empty text, which has no lines and so no default route. Copying the stream
// avoids asking for the size, which /proc files report as 0.
std::string ReadProcFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    return text.str();
}

}  // namespace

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
        // getifaddrs may list an interface that has no address; reading its family would follow a
        // null pointer.
        if (!it->ifa_addr) continue;
        InterfaceAddress a;
        a.name = it->ifa_name ? it->ifa_name : "";
        a.up = (it->ifa_flags & IFF_UP) != 0;
        a.running = (it->ifa_flags & IFF_RUNNING) != 0;
        a.loopback = (it->ifa_flags & IFF_LOOPBACK) != 0;
        a.family = it->ifa_addr->sa_family;
        if (a.family == AF_INET) {
            sockaddr_in v4{};
            // Copied into a real sockaddr_in, as the generic pointer promises neither that type
            // nor its alignment.
            std::memcpy(&v4, it->ifa_addr, sizeof v4);
            const uint32_t host = ntohl(v4.sin_addr.s_addr);
            a.linkLocal = (host >> 16) == 0xA9FE;  // 169.254.0.0/16
        } else if (a.family == AF_INET6) {
            sockaddr_in6 v6{};
            std::memcpy(&v6, it->ifa_addr, sizeof v6);
            const unsigned char* b = v6.sin6_addr.s6_addr;
            // A /10 prefix takes only the top two bits of the second byte, so 0x80 to 0xBF match,
            // that is fe80 to febf.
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

bool Connectivity::HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    return HasIpv4Default(ipv4Routes) || HasIpv6Default(ipv6Routes);
}

bool Connectivity::HasDefaultRoute() {
    return HasDefaultRoute(ReadProcFile("/proc/net/route"), ReadProcFile("/proc/net/ipv6_route"));
}

Platform::NetworkReachability Connectivity::LocalReachability() {
    // The routing tables are read only once some interface qualifies.
    if (NetworkReachability() == Platform::NetworkReachability::NotReachable || !HasDefaultRoute())
        return Platform::NetworkReachability::NotReachable;
    return Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

Platform::NetworkReachability Connectivity::Probe() {
    const Platform::NetworkReachability local = LocalReachability();
    if (local == Platform::NetworkReachability::NotReachable || !ResolverAnswers())
        return Platform::NetworkReachability::NotReachable;
    return local;
}

}  // namespace Platform
