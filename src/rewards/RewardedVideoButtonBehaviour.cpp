/*
 * Runs one rewarded video per tap and turns its reward into Claimed. The connections in _video
 * double as the busy flag: they exist from a successful Show until the reward, the close or a
 * disable.
 */
#include "rewards/RewardedVideoButtonBehaviour.h"

#include "ads/RewardedVideoManager.h"
#include "analytics/AnalyticsLogger.h"
#include "outreach/InternetConnectionController.h"
#include "platform/ui/Button.h"

namespace Game::Behaviours {

using Korvanta::Ad::RewardedVideoManager;

void RewardedVideoButtonBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &RewardedVideoButtonBehaviour::OnClick);
}

void RewardedVideoButtonBehaviour::OnDisable() {
    _live.Clear();
    _video.Clear();
}

void RewardedVideoButtonBehaviour::OnClick() {
    // A filled _video means a video is still under way, so a second tap is ignored.
    if (!Essentials::Controllers::InternetConnectionController::HasConnection() || !_video.Empty()) return;
    RewardedVideoManager* rewarded = RewardedVideoManager::Instance();
    if (!rewarded || !rewarded->Show()) return;
    // Connected only after Show succeeded; a refused video thus leaves _video empty and the button
    // usable.
    _video += rewarded->RewardReceived.Subscribe(this, &RewardedVideoButtonBehaviour::OnRewardReceived);
    _video += rewarded->Closed.Subscribe(this, &RewardedVideoButtonBehaviour::OnClosed);
}

void RewardedVideoButtonBehaviour::OnRewardReceived() {
    // Cleared before Claimed is raised, so listeners already find the button free for another
    // video.
    _video.Clear();
    Korvanta::AnalyticsHelper::AnalyticsLogger::LogRewardedAdSource(_source);
    Claimed.Raise();
}

void RewardedVideoButtonBehaviour::OnClosed() {
    _video.Clear();
}

}  // namespace Game::Behaviours
