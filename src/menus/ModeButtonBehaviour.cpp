/*
 * On a click, reads chapter and level from the two stats named in the scene and has the level
 * controller, if there is one, load that level in the button's mode.
 */
#include "menus/ModeButtonBehaviour.h"

#include "play/LevelController.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Utilities::IntStat;

void ModeButtonBehaviour::OnClick() {
    const int chapter = AppData::Stats().Get<IntStat>(_chapterStatKey).Value();
    const int level = AppData::Stats().Get<IntStat>(_levelStatKey).Value();
    if (Controllers::LevelController* controller = Controllers::LevelController::Instance())
        controller->LoadLevel(chapter, level, _gameMode, false);
}

}  // namespace Game::Behaviours
