#pragma once

#include <string>

#include "config/GameMode.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

// A main-menu button that starts one game mode at the player's frontier in
// it: the chapter and level kept under the mode's own stat keys.
class ModeButtonBehaviour : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    GameMode _gameMode = GameMode::Classic;
    std::string _levelStatKey;    // e.g. "LevelMoves"
    std::string _chapterStatKey;  // e.g. "ChapterMoves"
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
