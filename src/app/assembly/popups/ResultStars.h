#pragma once

namespace Platform {
class GameObject;
}

namespace Game::Behaviours {
class StarDisplayBehaviour;
}

namespace App {

struct BuildContext;

// The four big stars of a result card, a row `top` below the card's top,
// lit by the distance of the result to the target (the row's _level, the
// board, is wired later).
Game::Behaviours::StarDisplayBehaviour* BuildResultStars(Platform::GameObject& card, float top,
                                                         const BuildContext& context);

}  // namespace App
