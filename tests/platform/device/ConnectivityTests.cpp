#include <gtest/gtest.h>

#include <sys/socket.h>

#include "platform/device/Connectivity.h"

using Platform::Connectivity;
using Platform::InterfaceAddress;
using Platform::NetworkReachability;

TEST(Connectivity, ReachableOnlyThroughAnUpInterfaceWithARoutableAddress) {
    const InterfaceAddress lo{"lo", true, true, true, AF_INET, false};
    const InterfaceAddress eth{"eth0", true, true, false, AF_INET, false};
    const InterfaceAddress wifi6{"wlan0", true, true, false, AF_INET6, false};
    const InterfaceAddress linkLocal6{"wlan0", true, true, false, AF_INET6, true};
    const InterfaceAddress noCarrier{"eth0", true, false, false, AF_INET, false};
    const InterfaceAddress down{"eth0", false, false, false, AF_INET, false};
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
    for (size_t i = 0; i < std::size(table); ++i)
        EXPECT_EQ(Connectivity::FromInterfaces(table[i].interfaces), table[i].expected) << "case " << i;
}

TEST(Connectivity, AsksTheRealMachine) {
    const NetworkReachability now = Connectivity::NetworkReachability();
    EXPECT_TRUE(now == NetworkReachability::NotReachable ||
                now == NetworkReachability::ReachableViaLocalAreaNetwork);
}
