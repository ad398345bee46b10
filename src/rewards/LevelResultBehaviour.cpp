/*
 * Writes one level's distance from its target and its stars from the result number, leaving it to
 * the caller to show the card around them.
 */
#include "rewards/LevelResultBehaviour.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "progress/stars/StarDisplayBehaviour.h"

namespace Game::Behaviours {

void LevelResultBehaviour::Show(int selectedNumber) {
    const LevelEntity* level = _level.Get();
    // Without level data the distance is measured from 0.
    const int target = level && level->Data() ? level->Data()->TargetNumber : 0;
    if (Platform::Text* text = _differenceText.Get())
        text->SetText("Difference: " +
                      std::to_string(StarLightingBehaviour::Distance(target, selectedNumber)));
    if (StarDisplayBehaviour* stars = _starsElement.Get()) stars->Set(selectedNumber);
}

}  // namespace Game::Behaviours
