#include "remote/AppDataRemoteInitializer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/Config.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"
#include "record/AppData.h"
#include "record/Wallet.h"
#include "remote/RemoteConfigController.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Controllers::Wallet;
using Models::Config;

int AppDataRemoteInitializer::Adjusted(int current, int given, int configured) {
    // With 7 held, 5 given and 10 configured the result is 12; with 1 held, 5 given and 2
    // configured, -2 becomes 0. The 64-bit sum cannot overflow before the clamp.
    const std::int64_t value = static_cast<std::int64_t>(current) + configured - given;
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

namespace {

// Moves a starting balance from what the record was given to what the
// configuration now grants, keeping what was earned or spent meanwhile.
void Regrant(const char* key, int given, int configured) {
    const int held = Wallet::Balance(key);
    const long long change =
        static_cast<long long>(AppDataRemoteInitializer::Adjusted(held, given, configured)) - held;
    if (change >= 0)
        Wallet::Credit(key, change);
    else
        Wallet::Debit(key, -change);
}

}  // namespace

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
    if (data.AssetsInitialized()) return;
    data.SetAssetsInitialized(true);
    Regrant(Wallet::HintBooster, _givenHints, Config::InitialHintBoosterCount());
    Regrant(Wallet::SkipBooster, _givenSkips, Config::InitialSkipBoosterCount());
    Regrant(Wallet::Coin, _givenCoins, Config::InitialCoinCount());
    Platform::Log::Info("Assets Initialized");
}

}  // namespace Game::Behaviours
