#pragma once

#include <string>
#include <vector>

#include "framework/lock/Locker.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Korvanta::Ad {
class AdUnitBase;
}

namespace Game::Behaviours {

class LevelEntity;

// The clock of a Countdown level, on scaled time. It runs exactly while no
// reason holds its lock: "InitialDelay" for the first second the level is
// seen, "GameOver" once it ran out, "Ad" while an ad plays, and the id of any
// open panel that is not listed as leaving it running. A level loads with the
// ads and panels already covering it holding the lock.
class CountdownBehaviour : public Platform::Component {
public:
    Platform::Event<int> CountdownUpdated;  // whole remaining seconds

    // ---- set in the scene ----
    std::vector<std::string> _nonInteraptorPanels;  // panel ids that leave the clock running
    Platform::Ref<LevelEntity> _level;
    float _timerStartDelay = 1.0f;  // unscaled seconds
    // ----

    float RemainingTime() const { return _timer; }
    float TotalTime() const { return _totalTime; }
    bool IsRunning() const { return _updateTimer; }
    const Generics::Utility::Lock::Locker& Lock() const { return _locker; }

    void OnPanelOpen(const std::string& id);
    void OnPanelClose(const std::string& id);
    void OnAdStarted();
    void OnAdCompleted();
    void OnLockStatusChanged(bool locked);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static std::vector<Korvanta::Ad::AdUnitBase*> AdUnits();
    bool Exempt(const std::string& id) const;
    void StartDelayWhenSeen();
    void StopDelay();

    Generics::Utility::Lock::Locker _locker;
    bool _updateTimer = false;
    float _timer = 0.0f;
    float _totalTime = 0.0f;
    Platform::RoutineHandle _startDelay;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
