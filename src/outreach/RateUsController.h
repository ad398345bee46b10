#pragma once

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Game::Controllers {

// Whether the rating question may still be asked ("CanShowRateUs", 1 until
// the player says yes), and the way into the platform's in-app review.
class RateUsController : public Essentials::Utilities::SingletonBehaviour<RateUsController> {
public:
    static constexpr const char* kCanShowRateUsKey = "CanShowRateUs";

    // ---- set in the scene ----
    // The component serving the in-app review (a Platform::IInAppReview);
    // without one a request fails as unavailable.
    Platform::Ref<Platform::Component> _review;
    // ----

    bool CanShowRateUs() const { return _canShowRateUs; }
    // Marks the question answered for good, then requests and launches the
    // review flow; a failing step is logged and ends it.
    void ShowRateUs();

protected:
    void Awake() override;

private:
    Platform::Routine ReviewRoutine();

    bool _canShowRateUs = false;
};

}  // namespace Game::Controllers
