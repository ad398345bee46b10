#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class YourMovesElementBehaviour;
}

namespace App {

struct BuildContext;

// "YourMovesPanel": the player's moves of the level in play ("25 + 2 = 27",
// rows Move1.., earliest at the top) on a sheet that slides up over the
// board; "No moves yet" before the first. YourMovesCloseButton and Escape
// slide it away.
struct YourMovesPanelView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::YourMovesElementBehaviour> Panel;  // its _input is the board's input

    static YourMovesPanelView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
