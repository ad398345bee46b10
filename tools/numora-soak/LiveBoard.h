#pragma once

#include <array>
#include <optional>
#include <vector>

#include "config/GameMode.h"
#include "numora-soak/MovePlanner.h"

namespace Platform {
class GameObject;
}

namespace Game::Behaviours {
class LevelEntity;
}

namespace Soak {

// The board of the level screen as it stands, read from its components: the
// numbers and selection the player sees, the objects to tap, and whether the
// board takes input now.
struct LiveBoard {
    BoardState state;
    Game::Behaviours::GameMode mode = Game::Behaviours::GameMode::Classic;
    std::vector<Platform::GameObject*> tiles;          // per slot
    std::array<Platform::GameObject*, 4> operators{};  // by OperationMode
    bool blocked = false;                              // a shake or a slide holds the board
    int undoable = 0;                                  // moves an undo can take back

    // The board of `level`; nothing before a level is on it.
    static std::optional<LiveBoard> Read(const Game::Behaviours::LevelEntity& level);
};

}  // namespace Soak
