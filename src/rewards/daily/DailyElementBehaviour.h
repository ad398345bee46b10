#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "record/DateText.h"
#include "rewards/daily/DailyClaim.h"

namespace Game::Behaviours {

// Something offered once a day (the gift, the daily coins, a badge that
// says so): shown while the day's claim is open, checked each time the
// component becomes active.
class DailyElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    std::string _claimDayStatKey = DailyClaim::kGiftClaimDayKey;
    Platform::Ref<Platform::GameObject> _target;         // shown while the claim is open
    Platform::Ref<Platform::GameObject> _claimedTarget;  // optional: shown instead once it is taken
    // Also check again whenever the claim is taken and when the UTC day turns
    // (a badge or a shop element that stays on screen).
    bool _followChanges = false;
    // ----

    // After every check that found the claim open or taken, when that differs
    // from the check before (and after the first check): whether it is open.
    Platform::Event<bool> StateChanged;

    bool IsOffered() const { return _offered; }

    virtual bool CanActivate();
    virtual void CheckState();
    virtual void Offer();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The answer of the last check, announced when it changed.
    void Announce(bool open);

private:
    Platform::ConnectionSet _live;
    bool _checked = false;
    bool _offered = false;
    Essentials::Utilities::DateTime _checkedDay{};
};

}  // namespace Game::Behaviours
