/*
 * Charges one Key for a retry: the debit decides between replaying the level and offering Keys.
 */
#include "rewards/TryAgainButton_Key.h"

#include "analytics/AnalyticsLogger.h"
#include "play/LevelSession.h"
#include "record/Wallet.h"

namespace Game::Behaviours {

void TryAgainButton_Key::OnClick() {
    if (!Essentials::Controllers::Wallet::Debit(Essentials::Controllers::Wallet::KeyBooster, 1)) {
        if (KeyOffer* offer = _shopPanel.Get()) offer->Offer();
        return;
    }
    // Logged after the Key is spent, so a refused retry leaves no record, and before the reload
    // starts.
    if (const auto* level = Controllers::ILevelSession::Current())
        Korvanta::AnalyticsHelper::AnalyticsLogger::LogLevelReplay(level->ChapterNo(), level->LevelNo(),
                                                                   level->Mode(), _replayReason);
    TryAgain();
}

}  // namespace Game::Behaviours
