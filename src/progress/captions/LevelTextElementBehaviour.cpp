#include "progress/captions/LevelTextElementBehaviour.h"

#include "play/LevelController.h"

namespace Game::Behaviours {

std::string LevelTextElementBehaviour::Caption() const {
    const Controllers::LevelController* controller = Controllers::LevelController::Instance();
    return controller ? "Level " + std::to_string(controller->LevelNo()) : std::string();
}

}  // namespace Game::Behaviours
