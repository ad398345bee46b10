/*
 * Writes the longest streak into a text each time the component is enabled; it does not follow
 * changes while active.
 */
#include "progress/streaks/LongestStreakElement.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "record/AppData.h"

namespace Game::Behaviours {

void LongestStreakElement::OnEnable() {
    if (Platform::Text* text = _countText.Get())
        text->SetText(std::to_string(Essentials::Controllers::AppData::Instance().LongestStreak()));
}

}  // namespace Game::Behaviours
