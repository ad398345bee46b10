/*
 * Listens for the selected digit while enabled and passes its distance from the level's target
 * number to the inherited star lighting.
 */
#include "progress/stars/CurrentStarsElementBehaviour.h"

#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"

namespace Game::Behaviours {

void CurrentStarsElementBehaviour::OnEnable() {
    if (LevelExtension_Input* input = _levelInput.Get())
        _live +=
            input->ActiveDigitChanged.Subscribe(this, &CurrentStarsElementBehaviour::OnActiveDigitChanged);
    // Starts dark on every enable; a digit selected earlier lights nothing until the next change
    // event.
    UpdateStars(kNoDistance);
}

void CurrentStarsElementBehaviour::OnDisable() {
    _live.Clear();
}

void CurrentStarsElementBehaviour::OnActiveDigitChanged(DigitElement* selected) {
    const LevelEntity* level = _level.Get();
    // The level's data is tested before its target is read.
    if (selected == nullptr || level == nullptr || !level->Data()) {
        UpdateStars(kNoDistance);
        return;
    }
    UpdateStars(Distance(level->Data()->TargetNumber, selected->Number()));
}

}  // namespace Game::Behaviours
