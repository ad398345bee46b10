/*
 * Opens the how-to-play screen from a menu button, listening to its clicks only while enabled;
 * with no button or no controller set, nothing happens.
 */
#include "hints/InGameMenuController.h"

#include "hints/InstructionsController.h"
#include "platform/ui/Button.h"

namespace Game::Controllers {

void InGameMenuController::OnEnable() {
    if (Platform::Button* button = TutorialButton.Get())
        _live += button->onClick.Subscribe(this, &InGameMenuController::OpenTutorial);
}

void InGameMenuController::OnDisable() {
    _live.Clear();
}

void InGameMenuController::OpenTutorial() {
    if (InstructionsController* instructions = TutorialController.Get()) instructions->Show();
}

}  // namespace Game::Controllers
