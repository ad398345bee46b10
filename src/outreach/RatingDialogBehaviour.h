#pragma once

#include <vector>

#include "platform/device/IInAppReview.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

class ActivationAnimationBehaviour;

// A short word of thanks after a rating, with the stars the player gave
// lit: it shows for a moment and goes by itself. Sits on the note's root.
class RatingThanksBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    std::vector<Platform::Ref<Platform::GameObject>> _litStars;  // one star to five
    float _seconds = 1.6f;                                       // of real time
    // ----

    void Show(int stars);

private:
    Platform::RoutineHandle _hide;
};

// The desktop's in-app review: our own small dialog of five stars, none lit
// until the player picks, and "Not now" in place of the store's. A flow can
// be requested only while there is a connection, as with the store;
// launching it opens the dialog, and the player's answer ends the flow and
// is logged ("Review: 4 of 5 stars", "Review: not now"); a rating is
// thanked. Sits on the dialog's root, active while it shows.
class RatingDialogBehaviour : public Platform::Component, public Platform::IInAppReview {
public:
    // ---- set in the scene ----
    std::vector<Platform::Ref<Platform::Button>> _starButtons;  // one star to five
    Platform::Ref<Platform::Button> _notNowButton;
    Platform::Ref<ActivationAnimationBehaviour> _animation;  // shrinks the card away; may be absent
    Platform::Ref<RatingThanksBehaviour> _thanks;            // may be absent
    // ----

    void RequestReviewFlow(Done done) override;
    void LaunchReviewFlow(Done done) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // 1..5 stars, or 0 for "Not now".
    void Answer(int stars);
    void EndFlow();

    Platform::ConnectionSet _live;
    bool _flowReady = false;  // requested and not launched yet
    Done _launched;           // the flow being shown
};

}  // namespace Game::Behaviours
