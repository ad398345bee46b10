#pragma once

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Essentials::Controllers {

// The network state for the game: HasConnection answers at once from the
// device's monitor (Platform::ConnectivityMonitor, which code below this
// folder reads directly), and a check every two seconds of real time
// announces each change through StatusChanged for as long as the scheduler
// lives.
class InternetConnectionController : public Utilities::SingletonBehaviour<InternetConnectionController> {
public:
    static inline Platform::Event<bool> StatusChanged;  // the new state

    static constexpr float kCheckInterval = 2.0f;  // unscaled seconds
    static constexpr const char* kCheckRoutineKey = "InternetConnectionCheck";

    // True unless the device reports the network as not reachable. The
    // answer is also recorded as the last known state, without announcing it.
    static bool HasConnection();

protected:
    void Awake() override;

private:
    static Platform::Routine CheckRoutine();
    static bool Ask();

    static inline bool _hasConnection = true;
};

}  // namespace Essentials::Controllers
