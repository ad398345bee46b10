#include "analytics/PlayTimeTrackingBehaviour.h"

#include <algorithm>

#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;

std::chrono::system_clock::time_point PlayTimeTrackingBehaviour::Now() const {
    return AppData::UtcNow();
}

void PlayTimeTrackingBehaviour::OnApplicationPause(bool paused) {
    // A phone may end an app in the background without a word: what was played is kept first.
    if (paused) UpdateTime();
}

void PlayTimeTrackingBehaviour::UpdateTime() {
    using std::chrono::microseconds;
    const auto now = Now();
    const auto elapsed = std::chrono::duration_cast<microseconds>(now - _lastSaveTime);
    AppData& data = AppData::Instance();
    const AppData::PreciseTime total = data.TotalPlayTime() + std::max(elapsed, microseconds::zero());
    data.SetTotalPlayTime(total);
    const microseconds dropped = total - AppData::PreciseTime(data.TotalPlayTime());
    _lastSaveTime = now;
    if (dropped > microseconds::zero() && dropped < std::chrono::seconds(1)) _lastSaveTime -= dropped;
}

}  // namespace Game::Behaviours
