#pragma once

#include "platform/ui/CircularList.h"

namespace Game::Behaviours {

// One chapter as the chapter picker shows it.
struct ChapterContent : Platform::ListContent {
    int No = 0;  // the chapter number
};

}  // namespace Game::Behaviours
