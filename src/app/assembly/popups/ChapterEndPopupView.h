#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class ChapterEndController;
class LevelResultBehaviour;
class ShareResultButton;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "ChapterEndPopup": a trophy, a cheer, the last level's stars and
// difference, and NextChapterButton (also Enter) after the last level of a
// chapter, ShareButton at the card's top right. Its controller lives beside
// the popup and stays active between showings.
struct ChapterEndPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::ChapterEndController> Controller;
    Platform::Ref<Game::Behaviours::LevelResultBehaviour> Result;  // wired to the board
    Platform::Ref<Game::Behaviours::ShareResultButton> Share;      // its _level and _toast are wired

    static ChapterEndPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
