/*
 * Delays the retry until a rewarded video pays out. OnClick starts the video and listens for its
 * reward and its close; whichever comes first drops both connections, and only the reward goes on
 * to TryAgain.
 */
#include "rewards/TryAgainButton_Rewarded.h"

#include "ads/RewardedVideoManager.h"
#include "analytics/AnalyticsLogger.h"
#include "play/LevelSession.h"

namespace Game::Behaviours {

using Korvanta::Ad::RewardedVideoManager;

void TryAgainButton_Rewarded::OnClick() {
    RewardedVideoManager* rewarded = RewardedVideoManager::Instance();
    // Show stands last so that no second video is started while _video still holds connections
    // from the first.
    if (!rewarded || !_video.Empty() || !rewarded->Show()) return;
    _video += rewarded->RewardReceived.Subscribe(this, &TryAgainButton_Rewarded::OnRewardReceived);
    _video += rewarded->Closed.Subscribe(this, &TryAgainButton_Rewarded::OnClosed);
}

void TryAgainButton_Rewarded::OnDisable() {
    TryAgainButton::OnDisable();
    _video.Clear();
}

void TryAgainButton_Rewarded::OnRewardReceived() {
    // Cleared before the retry, which hides the popup and reloads the level, so the close that may
    // follow finds no listener here.
    _video.Clear();
    if (const Controllers::ILevelSession* session = Controllers::ILevelSession::Current())
        Korvanta::AnalyticsHelper::AnalyticsLogger::LogLevelReplay(session->ChapterNo(), session->LevelNo(),
                                                                   session->Mode(), _replayReason);
    TryAgain();
}

void TryAgainButton_Rewarded::OnClosed() {
    _video.Clear();
}

}  // namespace Game::Behaviours
