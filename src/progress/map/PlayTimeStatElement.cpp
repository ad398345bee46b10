#include "progress/map/PlayTimeStatElement.h"

#include "analytics/PlayTimeTrackingBehaviour.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "record/DateText.h"

namespace Game::Behaviours {

std::string PlayTimeStatElement::Format(std::chrono::seconds playTime) {
    using namespace std::chrono;
    const auto hours = duration_cast<std::chrono::hours>(playTime).count();
    const auto minutes = duration_cast<std::chrono::minutes>(playTime).count() % 60;
    if (hours == 0) return std::to_string(minutes) + "m";
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

void PlayTimeStatElement::OnEnable() {
    // The time of the level being played counts too.
    if (auto* tracking = Game::Behaviours::PlayTimeTrackingBehaviour::Instance()) tracking->UpdateTime();
    // The total is kept as the minimum date-time plus the time played.
    const auto played = Essentials::Controllers::AppData::Instance().TotalPlayTime() -
                        Essentials::Utilities::DateText::MinValue();
    if (Platform::Text* text = _countText.Get()) text->SetText(Format(played));
}

}  // namespace Game::Behaviours
