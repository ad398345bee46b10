/*
 * Charges one Key for a retry, or makes the offer when none is left. The Key is taken first, then
 * the replay is logged and the level reloaded.
 */
#include "rewards/TryAgainButton_Key.h"

#include "analytics/AnalyticsLogger.h"
#include "play/LevelSession.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;

void TryAgainButton_Key::OnClick() {
    AppData& data = AppData::Instance();
    // A count of 1 passes and becomes 0; at 0 the tap ends here, so the count is never taken below
    // zero.
    if (data.KeyBooster() <= 0) {
        if (KeyOffer* offer = _shopPanel.Get()) offer->Offer();
        return;
    }
    data.SetKeyBooster(data.KeyBooster() - 1);
    if (const auto* level = Controllers::ILevelSession::Current())
        Korvanta::AnalyticsHelper::AnalyticsLogger::LogLevelReplay(level->ChapterNo(), level->LevelNo(),
                                                                   level->Mode(), _replayReason);
    TryAgain();
}

}  // namespace Game::Behaviours
