/*
 * Receives star count changes and does nothing with them.
 */
#include "progress/stars/StageSuccessIndicationController.h"

namespace Game::Behaviours {

void StageSuccessIndicationController::OnCountChanged(int, int, GameMode) {}

}  // namespace Game::Behaviours
