/*
 * Counts a level's time down and reports the level as lost when it reaches zero. Ads, panels, the
 * start delay and the end of the game each lock the same Locker under their own reason; its status
 * event sets _updateTimer, the one flag Update checks. Listeners hear a number when the clock is
 * set up and then when the whole second changes.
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

int WholeSeconds(float seconds) {
    return static_cast<int>(std::floor(std::max(seconds, 0.0f)));
}
}  // namespace

void CountdownBehaviour::OnEnable() {
    // An ad unit whose manager does not exist is skipped; the others still pause the clock.
    for (Korvanta::Ad::AdUnitBase* unit :
         {static_cast<Korvanta::Ad::AdUnitBase*>(Korvanta::Ad::InterstitialAdsManager::Instance()),
          static_cast<Korvanta::Ad::AdUnitBase*>(Korvanta::Ad::AppOpenAdManager::Instance()),
          static_cast<Korvanta::Ad::AdUnitBase*>(Korvanta::Ad::RewardedVideoManager::Instance())}) {
        if (!unit) continue;
        _live += unit->ShowTriggered.Subscribe(this, &CountdownBehaviour::OnAdStarted);
        _live += unit->Closed.Subscribe(this, &CountdownBehaviour::OnAdCompleted);
    }
    _live += PanelBehaviour::Opened.Subscribe(this, &CountdownBehaviour::OnPanelOpen);
    _live += PanelBehaviour::Closed.Subscribe(this, &CountdownBehaviour::OnPanelClose);
    // Reasons left from an earlier run go first. The status listener must be connected before the
    // initial delay is locked, or _updateTimer would miss that change.
    _locker.Clear();
    _live += _locker.StatusChanged.Subscribe(this, &CountdownBehaviour::OnLockStatusChanged);
    const LevelEntity* level = _level.Get();
    // Level data of another kind fails the cast and gives a total time of 0.
    const auto* data = level ? dynamic_cast<const Models::LevelData_Time*>(level->Data().get()) : nullptr;
    _timer = _totalTime = data ? data->Time : 0.0f;
    _locker.Lock(true, kInitialDelay);
    _locker.Lock(false, kGameOver);
    _startDelay = Essentials::Extensions::ComponentExtensions::DoAfterTime(
        this, _timerStartDelay, [this] { _locker.Lock(false, kInitialDelay); });
    // Sent at once, because Update raises the event only on a change and the clock is still held.
    CountdownUpdated.Raise(WholeSeconds(_timer));
}

void CountdownBehaviour::OnDisable() {
    // Disabling a component leaves its routines running: the start delay of
    // this level must not release the next level's delay early.
    StopRoutine(_startDelay);
    _startDelay = {};
    _live.Clear();
}

void CountdownBehaviour::Update() {
    if (!_updateTimer) return;
    const float before = _timer;
    _timer -= Platform::Time::deltaTime();
    if (_timer <= 0.0f) {
        _timer = 0.0f;
        Platform::Log::Debug("Game Over");
        // Locked before the level is told, so the following frames find the clock stopped and do
        // not report the loss again.
        _locker.Lock(true, kGameOver);
        if (LevelEntity* level = _level.Get()) level->Complete(false);
        return;
    }
    // Going from 10.01 to 9.99 raises 9, while 9.99 to 9.97 raises nothing.
    if (std::floor(_timer) != std::floor(before)) CountdownUpdated.Raise(WholeSeconds(_timer));
}

bool CountdownBehaviour::Exempt(const std::string& id) const {
    return std::find(_nonInteraptorPanels.begin(), _nonInteraptorPanels.end(), id) !=
           _nonInteraptorPanels.end();
}

void CountdownBehaviour::OnPanelOpen(const std::string& id) {
    // The panel's id is the lock reason, so two open panels hold the clock separately.
    if (!Exempt(id)) _locker.Lock(true, id);
}

void CountdownBehaviour::OnPanelClose(const std::string& id) {
    if (!Exempt(id)) _locker.Lock(false, id);
}

void CountdownBehaviour::OnAdStarted() {
    _locker.Lock(true, kAd);
}
void CountdownBehaviour::OnAdCompleted() {
    _locker.Lock(false, kAd);
}

void CountdownBehaviour::OnLockStatusChanged(bool locked) {
    _updateTimer = !locked;
}

}  // namespace Game::Behaviours
