#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Controllers {
class InstructionsController;
}

namespace App {

struct BuildContext;

// "InstructionsPanel": how to play, in a few lines and a small drawn move:
// how a move works, when the level ends, how stars are earned, what the
// modes add. It does not stop the game. InstructionsCloseButton (also Enter
// and Escape) shrinks it away.
struct InstructionsPanelView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Controllers::InstructionsController> Controller;

    static InstructionsPanelView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
