#pragma once

#include <vector>

namespace Game::Models {

// The board as it was before one accepted move, for undo.
class StateHistory {
public:
    std::vector<int> Digits;  // per slot: its number, or -1 when the slot's tile is hidden
    int SelectedDigit = -1;   // slot of the selected tile, -1 for none
};

}  // namespace Game::Models
