/*
 * Shows or hides a scene object according to whether the day's claim is still open. Enabling, a
 * change of the stat and a new day seen in Update all lead to CheckState, which asks CanActivate,
 * switches the objects and ends in Announce.
 */
#include "rewards/daily/DailyElementBehaviour.h"

#include "record/DateStat.h"

namespace Game::Behaviours {

void DailyElementBehaviour::OnEnable() {
    if (_followChanges)
        if (Essentials::Utilities::DateStat* stat = DailyClaim::Stat(_claimDayStatKey))
            _live += stat->Changed.Subscribe(this, &DailyElementBehaviour::CheckState);
    CheckState();
}

void DailyElementBehaviour::OnDisable() {
    _live.Clear();
}

void DailyElementBehaviour::Update() {
    if (_followChanges && DailyClaim::Today() != _checkedDay) CheckState();
}

bool DailyElementBehaviour::CanActivate() {
    return DailyClaim::IsClaimable(_claimDayStatKey);
}

void DailyElementBehaviour::CheckState() {
    // Stored with every check, so Update runs one check when the day turns instead of one per
    // frame.
    _checkedDay = DailyClaim::Today();
    const bool open = CanActivate();
    if (open)
        Offer();
    else if (Platform::GameObject* target = _target.Get())
        target->SetActive(false);
    if (Platform::GameObject* claimed = _claimedTarget.Get()) claimed->SetActive(!open);
    Announce(open);
}

void DailyElementBehaviour::Offer() {
    if (Platform::GameObject* target = _target.Get()) target->SetActive(true);
}

void DailyElementBehaviour::Announce(bool open) {
    // _offered starts false, so without _checked a first answer of false would go unannounced.
    if (_checked && open == _offered) return;
    _checked = true;
    _offered = open;
    StateChanged.Raise(open);
}

}  // namespace Game::Behaviours
