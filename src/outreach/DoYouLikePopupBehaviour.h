#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Controllers {
class LevelController;
}

namespace Game::Behaviours {

class ActivationAnimationBehaviour;
class PanelBehaviour;

// Asks whether the player likes the game each time the configured level
// ("RateUsLevel") of an odd chapter is completed, replays included, until
// the player says yes; yes leads into the in-app review. Sits on an object
// that stays active; the question is a popup of the popup queue.
class DoYouLikePopupBehaviour : public Platform::Component {
public:
    // The player's answer (true: yes), for analytics.
    static inline Platform::Event<bool> Answered;

    // ---- set in the scene ----
    Platform::Ref<PanelBehaviour> _popup;
    Platform::Ref<Platform::Button> _yesButton;
    Platform::Ref<Platform::Button> _noButton;
    Platform::Ref<Controllers::LevelController> _levelController;
    Platform::Ref<ActivationAnimationBehaviour> _popupAnimation;  // shrinks the card away; may be absent
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelCompleted();
    void OnYes();
    void OnNo();
    void Hide();

    Platform::ConnectionSet _live;     // the completed levels
    Platform::ConnectionSet _answers;  // the two buttons, while the question is up
};

}  // namespace Game::Behaviours
