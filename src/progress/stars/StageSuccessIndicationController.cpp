#include "progress/stars/StageSuccessIndicationController.h"

#include "progress/stars/StarController.h"

namespace Game::Behaviours {

void StageSuccessIndicationController::OnCountChanged(int, int, GameMode) {}

void StageSuccessIndicationController::OnDestroy() {
    if (StarController* stars = StarController::Instance())
        stars->CountChanged.Unsubscribe(this, &StageSuccessIndicationController::OnCountChanged);
}

}  // namespace Game::Behaviours
