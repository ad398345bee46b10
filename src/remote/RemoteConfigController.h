#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/IRemoteConfigSource.h"
#include "config/RemoteConfigValue.h"
#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Platform::RemoteConfig {
class RemoteConfigSdk;
}

namespace Korvanta {

// Decides once per run, when it is created, whether remotely configured
// values are in force (HasRemote). Offline it decides false at once;
// otherwise it waits for the app-analytics service, registers the catalogue's
// remote defaults, fetches (accepting a cached document no older than the
// time limit) and activates, and copies the fetched values into the
// preference store, where later runs read them until they fetch again. The
// time limit, running from creation, decides false when it comes first, and
// a result arriving after it is ignored. The decision is announced once,
// through Initialized.
//
// Remote values stay in force while the controller lives (the main scene,
// the run); catalogue reads go to the service instead of the store meanwhile.
class RemoteConfigController : public Essentials::Utilities::SingletonBehaviour<RemoteConfigController> {
public:
    // ---- set in the scene ----
    float _remoteConfigTimeout = 3.0f;  // unscaled seconds: the start-up time limit and the cache age
    std::function<bool()> _hasConnection = &HasConnection;
    // ----

    Platform::Event<bool> Initialized;  // once per controller: whether remote values are in force

    // The scene instance's decision is made (false without a controller).
    static bool IsInitialized();
    // A controller is waiting for its decision (no lookup, no log line).
    static bool IsDeciding() { return _deciding.Get() != nullptr; }
    // Remote values are in force.
    static bool HasRemote();
    // The device's network, as the connection monitor last saw it.
    static bool HasConnection();

    // Runs action(HasRemote()) at once when the scene's controller has
    // decided, else once when it announces its decision (a one-shot listener
    // that removes itself first). A scene without a controller runs on stored
    // values from the start: the action runs at once with false. A null
    // action is skipped. Actions that capture a component should hold it by
    // a Platform::Ref, as the decision may come after it is gone.
    static void DoAfterInitialize(std::function<void(bool)> action);

    // The service's value for the key once activated, else an empty value.
    Game::Models::RemoteConfigValue GetConfig(const std::string& key) const;
    // The start-up's fetch, once the defaults are registered.
    void FetchRemoteConfig();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddDefaults();
    void OnFetched();
    void OnActivated();
    void SaveToLocalConfig();
    void CompleteInitialization(bool hasRemote);

    static inline Platform::Ref<RemoteConfigController> _deciding;
    bool _initialized = false;
    bool _remoteDiscarded = false;
    Platform::RoutineHandle _timeoutRoutine;
    std::shared_ptr<const Game::Models::IRemoteConfigSource> _config;
    std::shared_ptr<Platform::RemoteConfig::RemoteConfigSdk> _sdk;
};

}  // namespace Korvanta
