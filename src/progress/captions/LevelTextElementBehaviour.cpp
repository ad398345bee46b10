/*
 * Builds the caption "Level N" from the current level session, or an empty string when there is
 * none.
 */
#include "progress/captions/LevelTextElementBehaviour.h"

#include "play/LevelSession.h"

namespace Game::Behaviours {

std::string LevelTextElementBehaviour::Caption() const {
    const Controllers::ILevelSession* session = Controllers::ILevelSession::Current();
    return session ? "Level " + std::to_string(session->LevelNo()) : std::string();
}

}  // namespace Game::Behaviours
