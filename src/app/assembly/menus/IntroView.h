#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class MainMenuController;

namespace Platform {
class Button;
}

namespace App {

struct BuildContext;

// "Intro": the first run's welcome over the playing screen: the game's name,
// a merge of two tiles, three lines on how it plays, and PlayButton (also
// Enter and Escape), which slides it away to the left and then asks for
// the notification permission. Later runs never show it.
struct IntroView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<MainMenuController> Controller;
    Platform::Ref<Platform::Button> PlayButton;

    // Built active, as the first run shows it; the controller hides it at
    // its start on every later run.
    static IntroView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
