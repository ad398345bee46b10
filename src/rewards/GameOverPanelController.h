#pragma once

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class LevelCompletePopup;
class ChapterEndController;
}  // namespace Game::Behaviours

namespace Game::Controllers {

// Shows the result of a level: the chapter-end popup after the last level of
// a chapter, the level-complete popup otherwise.
class GameOverPanelController : public Essentials::Utilities::SingletonBehaviour<GameOverPanelController> {
public:
    Platform::Event<> GameOver;

    // ---- set in the scene ----
    Platform::Ref<Behaviours::LevelCompletePopup> _resultPopup;
    Platform::Ref<Behaviours::ChapterEndController> _chapterEndController;
    // ----

    void Show(int digit);
    void Hide();
};

}  // namespace Game::Controllers
