/*
 * Keeps the badge in step with the claim source, through UpdateView on enabling and on changes of
 * the claim stat until disabled.
 */
#include "menus/ClaimBadgeBehaviour.h"

#include "record/AppData.h"

namespace Game::Behaviours {

void ClaimBadgeBehaviour::OnEnable() {
    auto& stats = Essentials::Controllers::AppData::Stats();
    // An empty or unknown key adds no subscription.
    if (!_claimStatKey.empty() && stats.Contains(_claimStatKey))
        _live += stats[_claimStatKey].Changed.Subscribe(this, &ClaimBadgeBehaviour::UpdateView);
    UpdateView();
}

void ClaimBadgeBehaviour::OnDisable() {
    _live.Clear();
}

void ClaimBadgeBehaviour::UpdateView() {
    // Tested before the call because calling an empty std::function throws.
    if (Platform::GameObject* badge = _badge.Get()) badge->SetActive(_isClaimable && _isClaimable());
}

}  // namespace Game::Behaviours
