/*
 * Corrects a new player's starting assets once the remote configuration is settled. Awake notes
 * the configured counts before that point, and the callback reads them again and applies the
 * differences to the record. A stored mark keeps this from happening twice.
 */
#include "remote/AppDataRemoteInitializer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/Config.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"
#include "record/AppData.h"
#include "remote/RemoteConfigController.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Models::Config;

int AppDataRemoteInitializer::Adjusted(int current, int given, int configured) {
    // With 7 held, 5 given and 10 configured the result is 12; with 1 held, 5 given and 2
    // configured, -2 becomes 0. The 64-bit sum cannot overflow before the clamp.
    const std::int64_t value = static_cast<std::int64_t>(current) + configured - given;
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

void AppDataRemoteInitializer::Awake() {
    if (AppData::Instance().AssetsInitialized()) return;
    // Before the decision the catalogue reads what the record read when it was made.
    _givenHints = Config::InitialHintBoosterCount();
    _givenSkips = Config::InitialSkipBoosterCount();
    _givenCoins = Config::InitialCoinCount();
    // The callback may come later, so it holds a Ref instead of `this` and does nothing if Get()
    // returns null.
    Platform::Ref<AppDataRemoteInitializer> self(this);
    Korvanta::RemoteConfigController::DoAfterInitialize([self](bool) {
        if (AppDataRemoteInitializer* initializer = self.Get()) initializer->InitializeAssets();
    });
}

void AppDataRemoteInitializer::InitializeAssets() {
    AppData& data = AppData::Instance();
    // Checked again because the mark may have been set between Awake and the callback.
    if (data.AssetsInitialized()) return;
    data.SetAssetsInitialized(true);
    data.SetHintBooster(Adjusted(data.HintBooster(), _givenHints, Config::InitialHintBoosterCount()));
    data.SetSkipBooster(Adjusted(data.SkipBooster(), _givenSkips, Config::InitialSkipBoosterCount()));
    data.SetCoin(Adjusted(data.Coin(), _givenCoins, Config::InitialCoinCount()));
    Platform::Log::Info("Assets Initialized");
}

}  // namespace Game::Behaviours
