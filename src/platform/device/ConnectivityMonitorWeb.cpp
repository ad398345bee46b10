#include "platform/device/ConnectivityMonitor.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string_view>

// The page tells the game when the browser goes on or off line, so a read
// never asks anything (web/numora-library.js).
extern "C" int numora_watch_online();

namespace {

Platform::NetworkReachability FromOnline(int online) {
    return online ? Platform::NetworkReachability::ReachableViaLocalAreaNetwork
                  : Platform::NetworkReachability::NotReachable;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void numora_set_online(int online) {
    Platform::ConnectivityMonitor::SetCurrent(Platform::ConnectivityMonitor::Fixed(FromOnline(online)));
}

namespace Platform {

std::shared_ptr<ConnectivityMonitor> ConnectivityMonitor::ForThisMachine() {
    const char* forced = std::getenv(kOfflineVariable);
    if (forced && std::string_view(forced) == "1") return Fixed(NetworkReachability::NotReachable);
    if (forced && std::string_view(forced) == "0")
        return Fixed(NetworkReachability::ReachableViaLocalAreaNetwork);
    return Fixed(FromOnline(numora_watch_online()));
}

}  // namespace Platform
