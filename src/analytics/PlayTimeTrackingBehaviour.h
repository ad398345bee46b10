#pragma once

#include <chrono>

#include "framework/utilities/SingletonBehaviour.h"

namespace Game::Behaviours {

// Keeps the player's total play time (AppData::TotalPlayTime) up to date:
// the time since the last update is added when the component goes, when the
// application is sent to the background, and whenever the statistics screen
// asks. Time spent in the background counts until the next update.
class PlayTimeTrackingBehaviour
    : public Essentials::Utilities::SingletonBehaviour<PlayTimeTrackingBehaviour> {
public:
    // Adds the time since the last update to the total and measures anew
    // from now. The record keeps whole seconds; the fraction it drops is
    // counted at the next update. A clock that went back adds nothing.
    void UpdateTime();

protected:
    void Awake() override { _lastSaveTime = Now(); }
    void OnDestroy() override { UpdateTime(); }
    void OnApplicationPause(bool paused) override;
    // The game's UTC clock (the player record's), which runs with the game's frames.
    virtual std::chrono::system_clock::time_point Now() const;

private:
    std::chrono::system_clock::time_point _lastSaveTime{};
};

}  // namespace Game::Behaviours
