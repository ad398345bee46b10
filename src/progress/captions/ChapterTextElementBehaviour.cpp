#include "progress/captions/ChapterTextElementBehaviour.h"

#include "play/LevelController.h"

namespace Game::Behaviours {

std::string ChapterTextElementBehaviour::Caption() const {
    const Controllers::LevelController* controller = Controllers::LevelController::Instance();
    return controller ? "Chapter " + std::to_string(controller->ChapterNo()) : std::string();
}

}  // namespace Game::Behaviours
