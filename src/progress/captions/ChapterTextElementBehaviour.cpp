/*
 * Builds the caption "Chapter N" from the current level session, and gives an empty string when
 * there is no session.
 */
#include "progress/captions/ChapterTextElementBehaviour.h"

#include "play/LevelSession.h"

namespace Game::Behaviours {

std::string ChapterTextElementBehaviour::Caption() const {
    const Controllers::ILevelSession* session = Controllers::ILevelSession::Current();
    return session ? "Chapter " + std::to_string(session->ChapterNo()) : std::string();
}

}  // namespace Game::Behaviours
