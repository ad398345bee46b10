#pragma once

#include "platform/math/Color.h"
#include "platform/ui/CircularList.h"

namespace Game::Behaviours {

// One chapter as the chapter picker shows it.
struct ChapterContent : Platform::ListContent {
    int No = 0;  // the chapter number
    Platform::Color Color = Platform::Color::Black();
};

}  // namespace Game::Behaviours
