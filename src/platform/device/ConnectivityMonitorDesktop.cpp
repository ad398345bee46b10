/*
 * Picks the monitor for a desktop: a forced value gives a fixed answer with no thread, otherwise
 * LocalReachability runs on the calling thread to supply the starting answer.
 */
#include "platform/device/ConnectivityMonitor.h"

#include <cstdlib>
#include <string_view>

namespace Platform {

std::shared_ptr<ConnectivityMonitor> ConnectivityMonitor::ForThisMachine() {
    const char* forced = std::getenv(kOfflineVariable);
    if (forced && std::string_view(forced) == "1") return Fixed(NetworkReachability::NotReachable);
    if (forced && std::string_view(forced) == "0")
        return Fixed(NetworkReachability::ReachableViaLocalAreaNetwork);
    return std::make_shared<ConnectivityMonitor>(&Connectivity::Probe, Connectivity::LocalReachability());
}

}  // namespace Platform
