/*
 * Checks how the network state is derived from a list of interfaces and from the text of the
 * kernel's IPv4 and IPv6 routing tables. Both decisions take plain data, so the tables here
 * describe machines in many states without touching the real network. One more test asks the real
 * machine and accepts both possible answers.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>

#include "platform/device/Connectivity.h"

using Platform::Connectivity;
using Platform::InterfaceAddress;
using Platform::NetworkReachability;

TEST(Connectivity, ReachableOnlyThroughAnUpInterfaceWithARoutableAddress) {
    // After the name come the flags for up, carrier present and loopback, then the address family
    // and whether the address is link-local. Each unusable entry below fails for one such reason,
    // except that the one that is down has no carrier either.
    const InterfaceAddress lo{"lo", true, true, true, AF_INET, false};
    const InterfaceAddress eth{"eth0", true, true, false, AF_INET, false};
    const InterfaceAddress wifi6{"wlan0", true, true, false, AF_INET6, false};
    const InterfaceAddress linkLocal6{"wlan0", true, true, false, AF_INET6, true};
    const InterfaceAddress noCarrier{"eth0", true, false, false, AF_INET, false};
    const InterfaceAddress down{"eth0", false, false, false, AF_INET, false};
    // A packet-level entry carries no IP address, so it does not count even though the interface
    // is up and has a carrier.
    const InterfaceAddress packet{"eth0", true, true, false, AF_PACKET, false};
    struct Case {
        std::vector<InterfaceAddress> interfaces;
        NetworkReachability expected;
    };
    const Case table[] = {
        {{}, NetworkReachability::NotReachable},
        {{lo}, NetworkReachability::NotReachable},
        {{lo, noCarrier, down, packet, linkLocal6}, NetworkReachability::NotReachable},
        {{lo, eth}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {{lo, linkLocal6, wifi6}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    // The third case combines all the unusable entries and must stay unreachable; in the last one
    // a single good address is enough, although the same interface also has a link-local one.
    for (size_t i = 0; i < std::size(table); ++i)
        EXPECT_EQ(Connectivity::FromInterfaces(table[i].interfaces), table[i].expected) << "case " << i;
}

TEST(Connectivity, AsksTheRealMachine) {
    const NetworkReachability now = Connectivity::NetworkReachability();
    EXPECT_TRUE(now == NetworkReachability::NotReachable ||
                now == NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(Connectivity, FindsADefaultRouteThatIsUpAndLeavesTheMachine) {
    const std::string v4Header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // A default route has destination and mask zero. Flags 0003 combine up (1) and gateway (2).
    const std::string v4Default = v4Header + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    // The route is up, but destination and mask are not zero, so it reaches only its own network.
    const std::string v4LinkOnly = v4Header + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    // The same default route with flags 0002: the gateway bit is set, the up bit is not.
    const std::string v4Down = v4Header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    // Destination, mask and the up bit all fit a default route; only the interface name lo rules
    // it out.
    const std::string v4Loopback = v4Header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string zero = "00000000000000000000000000000000";
    // The IPv6 table has no header line. A default route there is a zero destination with prefix
    // length 00, and the flags are the last number before the interface name.
    const std::string v6Default = zero + " 00 " + zero +
                                  " 00 fd000000000000000000000000000001 00000400 00000002 " +
                                  "00000000 00000003     eth0\n";
    // The kernel's own catch-all: a reject route on loopback.
    const std::string v6Reject =
        zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200 lo\n";
    // The prefix length is hexadecimal, so 40 means 64 bits: a route to one network, not a
    // default.
    const std::string v6Prefix = "fd000000000000000000000000000000 40 " + zero + " 00 " + zero +
                                 " 00000100 00000001 00000000 00000001     eth0\n";
    struct Case {
        std::string v4;
        std::string v6;
        bool expected;
    };
    // A default route in either table is enough, and the reject route listed first must not end
    // the search. Empty tables, a lone header and lines with too few fields give false rather than
    // an error.
    const Case table[] = {
        {"", "", false},
        {v4Header, "", false},
        {v4Default, "", true},
        {v4LinkOnly, v6Prefix, false},
        {v4Down, v6Reject, false},
        {v4Loopback, "", false},
        {v4LinkOnly, v6Reject + v6Default, true},
        {"garbage\n00000000 x\n", "short line\n", false},
    };
    for (size_t i = 0; i < std::size(table); ++i)
        EXPECT_EQ(Connectivity::HasDefaultRoute(table[i].v4, table[i].v6), table[i].expected) << "case " << i;
}
