#pragma once

#include "play/LevelCaptionBehaviour.h"

namespace Game::Behaviours {

// "Chapter {0}" with the chapter being played.
class ChapterTextElementBehaviour : public LevelCaptionBehaviour {
protected:
    std::string Caption() const override;
};

}  // namespace Game::Behaviours
