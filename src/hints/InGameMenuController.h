#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Controllers {

class InstructionsController;

// The in-game menu's way to the how-to-play screen.
class InGameMenuController : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> TutorialButton;
    Platform::Ref<InstructionsController> TutorialController;
    // ----

    void OpenTutorial();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Controllers
