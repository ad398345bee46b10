/*
 * Counts a level's time down from the value in its data and completes the level as lost at zero.
 * Ad and panel events add and remove named holds on _locker, whose status event sets _updateTimer,
 * and Update counts only while that flag is set. The start delay is one more such hold: OnEnable
 * takes it, and a routine releases it once the level has stayed uncovered long enough. OnEnable
 * sets the clock and holds up afresh, so disabling and enabling starts the level's time again.
 */
#include "play/CountdownBehaviour.h"

#include <algorithm>
#include <cmath>

#include "ads/AppOpenAdManager.h"
#include "ads/InterstitialAdsManager.h"
#include "ads/RewardedVideoManager.h"
#include "framework/extensions/ComponentExtensions.h"
#include "levels/LevelData_Time.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "play/LevelEntity.h"
#include "screens/PanelBehaviour.h"

namespace Game::Behaviours {

namespace {
constexpr const char* kInitialDelay = "InitialDelay";
constexpr const char* kGameOver = "GameOver";
constexpr const char* kAd = "Ad";

// Rounds down and stops at 0: 59.9 gives 59, and -0.2 gives 0.
int WholeSeconds(float seconds) {
    return static_cast<int>(std::floor(std::max(seconds, 0.0f)));
}
}  // namespace

// A manager without an instance is left out, so callers can use each pointer without a check.
std::vector<Korvanta::Ad::AdUnitBase*> CountdownBehaviour::AdUnits() {
    std::vector<Korvanta::Ad::AdUnitBase*> units;
    for (Korvanta::Ad::AdUnitBase* unit :
         {static_cast<Korvanta::Ad::AdUnitBase*>(Korvanta::Ad::InterstitialAdsManager::Instance()),
          static_cast<Korvanta::Ad::AdUnitBase*>(Korvanta::Ad::AppOpenAdManager::Instance()),
          static_cast<Korvanta::Ad::AdUnitBase*>(Korvanta::Ad::RewardedVideoManager::Instance())})
        if (unit) units.push_back(unit);
    return units;
}

void CountdownBehaviour::OnEnable() {
    const std::vector<Korvanta::Ad::AdUnitBase*> units = AdUnits();
    for (Korvanta::Ad::AdUnitBase* unit : units) {
        _live += unit->ShowTriggered.Subscribe(this, &CountdownBehaviour::OnAdStarted);
        _live += unit->Closed.Subscribe(this, &CountdownBehaviour::OnAdCompleted);
    }
    _live += PanelBehaviour::Opened.Subscribe(this, &CountdownBehaviour::OnPanelOpen);
    _live += PanelBehaviour::Closed.Subscribe(this, &CountdownBehaviour::OnPanelClose);
    // Holds from an earlier enable are dropped first. The status handler is subscribed before the
    // first Lock call below, so that the hold taken there can reach _updateTimer.
    _locker.Clear();
    _live += _locker.StatusChanged.Subscribe(this, &CountdownBehaviour::OnLockStatusChanged);
    const LevelEntity* level = _level.Get();
    const auto* data = level ? dynamic_cast<const Models::LevelData_Time*>(level->Data().get()) : nullptr;
    _timer = _totalTime = data ? data->Time : 0.0f;
    _locker.Lock(true, kInitialDelay);
    _locker.Lock(false, kGameOver);
    // A level loaded under an ad or a panel (a retry paid by a video, the
    // next level behind its popups) is not seen yet: they hold it as before.
    for (const Korvanta::Ad::AdUnitBase* unit : units)
        if (unit->IsShowing()) _locker.Lock(true, kAd);
    // Going through OnPanelOpen applies the same exemptions as a panel that opens later.
    for (const std::string& id : PanelBehaviour::OpenIds()) OnPanelOpen(id);
    StartDelayWhenSeen();
    CountdownUpdated.Raise(WholeSeconds(_timer));
}

void CountdownBehaviour::OnDisable() {
    // Disabling a component leaves its routines running: the start delay of
    // this level must not release the next level's delay early.
    StopDelay();
    _live.Clear();
}

// With InitialDelay and Ad both held there are two prohibitors and nothing starts; when the ad
// closes, one is left and the delay begins. A valid _startDelay means it is already counting.
void CountdownBehaviour::StartDelayWhenSeen() {
    // Counted from when the level is seen: only the delay itself holds the clock.
    if (_startDelay.IsValid() || !_locker.IsHeldBy(kInitialDelay) || _locker.Prohibitors().size() != 1)
        return;
    _startDelay = Essentials::Extensions::ComponentExtensions::DoAfterTime(this, _timerStartDelay, [this] {
        // The handle is emptied before the hold goes, so code reached from the status change does
        // not take the finished routine for a running one.
        _startDelay = {};
        _locker.Lock(false, kInitialDelay);
    });
}

void CountdownBehaviour::StopDelay() {
    if (!_startDelay.IsValid()) return;
    StopRoutine(_startDelay);
    _startDelay = {};
}

void CountdownBehaviour::Update() {
    if (!_updateTimer) return;
    const float before = _timer;
    _timer -= Platform::Time::deltaTime();
    if (_timer <= 0.0f) {
        _timer = 0.0f;
        Platform::Log::Debug("Game Over");
        // The hold is taken before Complete, so the clock is already stopped while the level
        // handles its loss.
        _locker.Lock(true, kGameOver);
        if (LevelEntity* level = _level.Get()) level->Complete(false);
        return;
    }
    // Raised only when the whole second changes: 12.03 to 11.99 raises 11, while 11.99 to 11.95
    // raises nothing.
    if (std::floor(_timer) != std::floor(before)) CountdownUpdated.Raise(WholeSeconds(_timer));
}

bool CountdownBehaviour::Exempt(const std::string& id) const {
    return std::find(_nonInteraptorPanels.begin(), _nonInteraptorPanels.end(), id) !=
           _nonInteraptorPanels.end();
}

void CountdownBehaviour::OnPanelOpen(const std::string& id) {
    if (Exempt(id)) return;
    _locker.Lock(true, id);
    StopDelay();  // covered before it was seen a whole delay: it starts again once uncovered
}

// The panel's own hold must go first, because StartDelayWhenSeen starts nothing while another hold
// remains.
void CountdownBehaviour::OnPanelClose(const std::string& id) {
    if (Exempt(id)) return;
    _locker.Lock(false, id);
    StartDelayWhenSeen();
}

void CountdownBehaviour::OnAdStarted() {
    _locker.Lock(true, kAd);
    StopDelay();
}
void CountdownBehaviour::OnAdCompleted() {
    _locker.Lock(false, kAd);
    StartDelayWhenSeen();
}

void CountdownBehaviour::OnLockStatusChanged(bool locked) {
    _updateTimer = !locked;
}

}  // namespace Game::Behaviours
