/*
 * Looks a tile up by its number, skipping empty slots and hidden tiles: with 5, 3, 5 and the first
 * 5 as `except`, it returns the third.
 */
#include "hints/BoardTiles.h"

#include "platform/engine/GameObject.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"

namespace Game::Behaviours {

DigitElement* BoardTiles::FirstShown(const LevelEntity& level, int number, const DigitElement* except) {
    for (const auto& slot : level.DigitEntities()) {
        DigitElement* tile = slot.Get();
        if (tile && tile != except && tile->gameObject().ActiveSelf() && tile->Number() == number)
            return tile;
    }
    return nullptr;
}

}  // namespace Game::Behaviours
