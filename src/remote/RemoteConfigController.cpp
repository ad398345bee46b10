/*
 * Runs the start-up as a chain of callbacks: Awake arms the time limit and waits for analytics,
 * then AddDefaults, FetchRemoteConfig, OnFetched and OnActivated each hand over to the next. The
 * branches that decide meet in CompleteInitialization, where the first call wins. _remoteDiscarded
 * is raised by the time limit and stops the chain where it is next checked, while OnFetched stops
 * the timer, so only one of the two can decide. _config stays null until activation, and from then
 * on it serves the catalogue, GetConfig and the copy into the preference store.
 */
#include "remote/RemoteConfigController.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <utility>

#include "analytics/AppAnalyticsController.h"
#include "config/Config.h"
#include "framework/extensions/ComponentExtensions.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/RemoteConfigSdk.h"
#include "platform/store/PlayerPrefs.h"

namespace Korvanta {
namespace {

using Game::Models::Config;
using Game::Models::ConfigValueSource;
using Game::Models::RemoteConfigValue;
using Game::Models::ValueType;
using Platform::PlayerPrefs;
namespace Remote = Platform::RemoteConfig;

// The catalogue's reads while remote values are in force: the service's values.
class ServiceValues final : public Game::Models::IRemoteConfigSource {
public:
    explicit ServiceValues(std::shared_ptr<Remote::RemoteConfigSdk> sdk) : _sdk(std::move(sdk)) {}

    // The source travels with the data, because SaveToLocalConfig uses it to tell fetched values
    // from defaults.
    RemoteConfigValue GetConfig(const std::string& key) const override {
        Remote::RemoteValue value = _sdk->GetValue(key);
        return {std::move(value.data), Source(value.source)};
    }

private:
    static ConfigValueSource Source(Remote::ValueSource source) {
        switch (source) {
            case Remote::ValueSource::Remote:
                return ConfigValueSource::RemoteValue;
            case Remote::ValueSource::Default:
                return ConfigValueSource::DefaultValue;
            case Remote::ValueSource::Static:
                break;
        }
        // Static leaves the switch and ends here, as would a value outside the enumeration, so
        // each path returns.
        return ConfigValueSource::StaticValue;
    }

    std::shared_ptr<Remote::RemoteConfigSdk> _sdk;
};

// A float as the service keeps it: its shortest decimal, so 0.1f reads back as 0.1f.
double Widened(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    // A direct conversion turns 0.1f into 0.10000000149..., while printing it as "0.1" and parsing
    // that gives the double nearest 0.1. The direct conversion remains as the result if printing
    // fails.
    double widened = value;
    if (ec == std::errc()) std::from_chars(text, end, widened);
    return widened;
}

// The type held by the variant picks the overload: an int is widened to 64 bits and a float takes
// the decimal route through Widened.
Remote::DefaultValue ToDefault(const Game::Models::ConfigValue& value) {
    struct Visitor {
        Remote::DefaultValue operator()(int v) const { return static_cast<std::int64_t>(v); }
        Remote::DefaultValue operator()(float v) const { return Widened(v); }
        Remote::DefaultValue operator()(bool v) const { return v; }
        Remote::DefaultValue operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

Remote::ValueKinds CatalogueKinds() {
    Remote::ValueKinds kinds;
    for (const auto& [key, type] : Config::ConfigDefinitions()) {
        switch (type) {
            case ValueType::Integer:
                kinds.emplace(key, Remote::ValueKind::Integer);
                break;
            case ValueType::Float:
                kinds.emplace(key, Remote::ValueKind::Float);
                break;
            case ValueType::Boolean:
                kinds.emplace(key, Remote::ValueKind::Boolean);
                break;
            case ValueType::String:
                kinds.emplace(key, Remote::ValueKind::String);
                break;
        }
    }
    return kinds;
}

// "09:00:00": the UTC time of day.
std::string UtcTimeOfDay(std::int64_t millisecondsSinceEpoch) {
    using namespace std::chrono;
    const auto time = sys_time<milliseconds>(milliseconds(millisecondsSinceEpoch));
    // Flooring to the day also works before 1970, as the remainder is never negative. For
    // 118800500 ms, one whole day is taken off, 32400.5 s remain, and flooring to 32400 s gives
    // 09:00:00.
    const hh_mm_ss<seconds> clock(floor<seconds>(time - floor<days>(time)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return text;
}

}  // namespace

bool RemoteConfigController::IsInitialized() {
    const RemoteConfigController* controller = Instance();
    // A missing controller reads as not initialized here, although DoAfterInitialize treats it as
    // settled and runs its action at once.
    return controller && controller->_initialized;
}

bool RemoteConfigController::HasRemote() {
    return Config::HasRemote();
}

bool RemoteConfigController::HasConnection() {
    return Platform::ConnectivityMonitor::Current()->HasConnection();
}

void RemoteConfigController::DoAfterInitialize(std::function<void(bool)> action) {
    if (!action) return;
    RemoteConfigController* controller = Instance();
    if (!controller || controller->_initialized) {
        action(HasRemote());
        return;
    }
    // The listener has to disconnect itself, but its connection exists only once Subscribe
    // returns. Both sides therefore share this holder, which the assignment fills afterwards.
    auto connection = std::make_shared<Platform::Connection>();
    *connection = controller->Initialized.Subscribe([connection, action = std::move(action)](bool hasRemote) {
        connection->Disconnect();  // one-shot: gone before the action runs
        action(hasRemote);
    });
}

RemoteConfigValue RemoteConfigController::GetConfig(const std::string& key) const {
    return _config ? _config->GetConfig(key) : RemoteConfigValue();
}

void RemoteConfigController::Awake() {
    // Set before the first possible decision, so that CompleteInitialization finds it and clears
    // it even on the offline path.
    _deciding = this;
    // An empty _hasConnection skips the offline test and goes on to the service.
    if (_hasConnection && !_hasConnection()) {
        Platform::Log::Info("<color=orange>Offline Connection</color>");
        CompleteInitialization(false);
        return;
    }
    _sdk = Platform::RemoteConfig::RemoteConfigSdk::Current();
    _sdk->SetValueKinds(CatalogueKinds());
    // A zero or negative setting counts as 0. The default of 3.0 makes the transfer limit below
    // 6000 ms.
    const auto limit =
        std::chrono::duration<double>(_remoteConfigTimeout > 0.0f ? _remoteConfigTimeout : 0.0f);
    // The transfer may run on to twice the time limit (its late answer is
    // ignored), so the limit, not the transfer, decides when a server is slow
    // and says so, even on a machine too busy to keep its frames on time.
    _sdk->SetFetchTimeout(2 * std::chrono::duration_cast<std::chrono::milliseconds>(limit));

    // The callbacks below can run after this controller is gone, so they hold it by Ref and do
    // nothing once that yields null.
    Platform::Ref<RemoteConfigController> self(this);
    _timeoutRoutine =
        Essentials::Extensions::ComponentExtensions::DoAfterTime(this, _remoteConfigTimeout, [self] {
            RemoteConfigController* controller = self.Get();
            if (!controller) return;
            Platform::Log::Info("<color=orange>Remote Discarded</color>");
            controller->_timeoutRoutine = {};
            // From here on AddDefaults and OnFetched return early, so a late answer is neither
            // activated nor saved.
            controller->_remoteDiscarded = true;
            controller->CompleteInitialization(false);
        });
    // Without the app-analytics service nothing becomes ready: the time limit decides.
    if (AppAnalyticsController* analytics = AppAnalyticsController::Instance())
        analytics->DoAfterInitialize([self] {
            if (RemoteConfigController* controller = self.Get()) controller->AddDefaults();
        });
}

void RemoteConfigController::AddDefaults() {
    // Analytics may become ready only after the time limit; then nothing is registered and no
    // fetch starts.
    if (_remoteDiscarded) return;
    Platform::Log::Info("<color=orange>RemoteConfig Defaults Added</color>");
    std::map<std::string, Remote::DefaultValue> defaults;
    for (const auto& [key, value] : Config::RemoteDefaults()) defaults.emplace(key, ToDefault(value));
    Platform::Ref<RemoteConfigController> self(this);
    _sdk->SetDefaultsAsync(defaults, [self] {
        if (RemoteConfigController* controller = self.Get()) controller->FetchRemoteConfig();
    });
}

void RemoteConfigController::FetchRemoteConfig() {
    // This method is public, and a controller that started offline has no service to fetch from.
    if (!_sdk) return;
    Platform::Log::Info("<color=orange>Fetching data...</color>");
    Platform::Ref<RemoteConfigController> self(this);
    _sdk->FetchAsync(_remoteConfigTimeout, [self] {
        if (RemoteConfigController* controller = self.Get()) controller->OnFetched();
    });
}

void RemoteConfigController::OnFetched() {
    if (_remoteDiscarded) {
        Platform::Log::Error("<color=orange> Remote Discarded Returning From The Function'</color>");
        return;
    }
    // The answer came in time, so the timer is stopped before the status is examined. Activation
    // may then run past the limit without being discarded.
    if (_timeoutRoutine.IsValid()) {
        StopRoutine(_timeoutRoutine);
        _timeoutRoutine = {};
    }
    if (_sdk->Info().lastFetchStatus != Remote::LastFetchStatus::Success) {
        // A build without a server address is a normal start, not a failure.
        if (_sdk->HasUrl())
            Platform::Log::Error("<color=orange> Complete Initialization Failed'</color>");
        else
            Platform::Log::Info("<color=orange>No remote configuration address set</color>");
        CompleteInitialization(false);
        return;
    }
    Platform::Ref<RemoteConfigController> self(this);
    // The flag that activation passes is ignored: OnActivated runs for either value.
    _sdk->ActivateAsync([self](bool) {
        if (RemoteConfigController* controller = self.Get()) controller->OnActivated();
    });
}

void RemoteConfigController::OnActivated() {
    Platform::Log::Info("<color=orange>Remote data loaded and ready (last fetch time " +
                        UtcTimeOfDay(_sdk->Info().fetchTimeMs) + ").</color>");
    // The order matters: saving reads through _config, and CompleteInitialization hands the same
    // object to the catalogue. Saving first also means the stored copy is written before listeners
    // run.
    _config = std::make_shared<ServiceValues>(_sdk);
    SaveToLocalConfig();
    CompleteInitialization(true);
}

void RemoteConfigController::SaveToLocalConfig() {
    // One unit: a later run reads either the earlier values or all of these.
    PlayerPrefs::Transaction unit;
    for (const auto& [key, type] : Config::ConfigDefinitions()) {
        const RemoteConfigValue value = _config->GetConfig(key);
        // Defaults and static values are left out, so a key the server did not send keeps whatever
        // an earlier run stored for it.
        if (value.Source() != ConfigValueSource::RemoteValue) continue;
        switch (type) {
            case ValueType::Integer:
                PlayerPrefs::SetInt(key, static_cast<std::int32_t>(value.LongValue()));
                break;
            case ValueType::Float:
                PlayerPrefs::SetFloat(key, static_cast<float>(value.DoubleValue()));
                break;
            case ValueType::Boolean:
                PlayerPrefs::SetInt(key, value.BooleanValue() ? 1 : 0);
                break;
            case ValueType::String:
                PlayerPrefs::SetString(key, value.StringValue());
                break;
        }
    }
}

void RemoteConfigController::CompleteInitialization(bool hasRemote) {
    // The decision is final: a second call changes nothing and raises no event.
    if (_initialized) return;
    // The source goes in before the event, so a listener that reads the catalogue already gets
    // remote values. _initialized is set before it too, so a DoAfterInitialize called from a
    // listener runs its action at once.
    if (hasRemote) Config::SetRemoteSource(_config);
    _initialized = true;
    // Another controller may have put itself here since; its waiting state must not be cleared.
    if (_deciding.Get() == this) _deciding.Reset();
    Initialized.Raise(hasRemote);
}

void RemoteConfigController::OnDestroy() {
    // Only this controller's own source is withdrawn; one installed by another controller stays in
    // force.
    if (_config && Config::RemoteSource() == _config) Config::SetRemoteSource(nullptr);
}

}  // namespace Korvanta
