#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class HintElementBehaviour;
}

namespace App {

struct BuildContext;

// "HintPanel": the level's solution steps as numbered rows HintStep1..5 on a
// sheet that slides up over the board. A revealed row's text is its step
// ("25 + 2"); the next row offers it for one Hint (UnlockNextHintButton);
// the rest show a lock. HintCloseButton and Escape slide it away.
struct HintPanelView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::HintElementBehaviour> Panel;  // its _level is the board

    static HintPanelView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
