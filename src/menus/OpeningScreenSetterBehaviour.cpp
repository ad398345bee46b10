/*
 * On Awake, activates the menu object when the session count is above 1 and StartInGame is off;
 * otherwise leaves it untouched.
 */
#include "menus/OpeningScreenSetterBehaviour.h"

#include "config/Config.h"
#include "record/AppData.h"

namespace Game::Behaviours {

bool OpeningScreenSetterBehaviour::OpensOnMenu() {
    return Essentials::Controllers::AppData::Instance().SessionCount() > 1 && !Models::Config::StartInGame();
}

void OpeningScreenSetterBehaviour::Awake() {
    if (!OpensOnMenu()) return;
    if (Platform::GameObject* menu = _menu.Get()) menu->SetActive(true);
}

}  // namespace Game::Behaviours
