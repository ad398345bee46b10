#pragma once

#include "play/LevelCaptionBehaviour.h"

namespace Game::Behaviours {

// "Level {0}" with the level being played within its chapter.
class LevelTextElementBehaviour : public LevelCaptionBehaviour {
protected:
    std::string Caption() const override;
};

}  // namespace Game::Behaviours
