/*
 * Answers from static functions without state: the network check reads its environment override
 * anew on each call and asks the platform only when that is neither "1" nor "0".
 */
#include "remote/DeviceChecks.h"

#include <cstdlib>
#include <string_view>

#include "config/Config.h"
#include "platform/device/Connectivity.h"

namespace Korvanta {

bool DeviceChecks::HasConnection() {
    if (const char* forced = std::getenv(OfflineVariable)) {
        if (std::string_view(forced) == "1") return false;
        if (std::string_view(forced) == "0") return true;
    }
    return Platform::Connectivity::NetworkReachability() != Platform::NetworkReachability::NotReachable;
}

int DeviceChecks::InstalledVersionCode() {
    for (const Game::Models::ConfigKey& key : Game::Models::Config::Keys())
        if (key.Key == Game::Models::ConfigKeys::AppVersionAndroid) return std::get<int>(key.Default);
    // Reached only when the catalogue lacks the key.
    return 0;
}

}  // namespace Korvanta
