/*
 * Adds one to the stored lifetime move total each time the level input raises OperationMade,
 * listening only while the component is enabled.
 */
#include "play/MovesTrackerBehaviour.h"

#include "framework/extensions/NumberExtensions.h"
#include "play/LevelController.h"
#include "play/LevelExtension_Input.h"
#include "record/AppData.h"

namespace Game::Behaviours {

void MovesTrackerBehaviour::OnEnable() {
    if (LevelExtension_Input* input = _levelInput.Get())
        _live += input->OperationMade.Subscribe(this, &MovesTrackerBehaviour::OnOperationMade);
}

void MovesTrackerBehaviour::OnDisable() {
    _live.Clear();
}

void MovesTrackerBehaviour::OnOperationMade() {
    const auto* controller = Controllers::LevelController::Instance();
    // Without a level controller, outside Classic mode or on a shared level, the move leaves the
    // total as it is.
    if (!controller || controller->Mode() != GameMode::Classic || controller->IsShared()) return;
    auto& data = Essentials::Controllers::AppData::Instance();
    data.SetTotalMovesCount(
        Essentials::Extensions::NumberExtensions::SaturatingAdd(data.TotalMovesCount(), 1));
}

}  // namespace Game::Behaviours
