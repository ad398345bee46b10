#pragma once

namespace Game::Behaviours {

class DigitElement;
class LevelEntity;

// Finding tiles on the board the way a player reads it.
class BoardTiles {
public:
    // The first tile, in slot order, that is shown and shows `number`,
    // `except` left out; null when there is none.
    static DigitElement* FirstShown(const LevelEntity& level, int number,
                                    const DigitElement* except = nullptr);
};

}  // namespace Game::Behaviours
