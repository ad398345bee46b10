#pragma once

#include "play/LevelCaptionBehaviour.h"

namespace Game::Behaviours {

// Shows the target of the level on the board.
class TargetDigitElementBehaviour : public LevelCaptionBehaviour {
protected:
    std::string Caption() const override;
};

}  // namespace Game::Behaviours
