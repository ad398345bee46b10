/*
 * Turns a mode's star total and frontier into a percentage and writes it to the label on each
 * enable; a total that changes while the label stays active shows only after the next enable.
 */
#include "progress/map/ScoreElement.h"

#include <cmath>

#include "config/Config.h"
#include "framework/extensions/NumberExtensions.h"
#include "platform/ui/Graphic.h"
#include "play/LevelSession.h"
#include "progress/stars/StarController.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Extensions::NumberExtensions;

std::string ScoreElement::Format(int stars, int frontierChapter, int frontierLevel) {
    // The frontier level itself is not counted: chapter 2, level 3 gives 6 + 2 = 8 levels, so 32
    // possible stars, and 24 earned make "75%".
    const int levelsBefore = (frontierChapter - 1) * Models::Config::ChapterLevelCount + (frontierLevel - 1);
    // Keeps the division below from a zero or negative divisor.
    if ((frontierChapter == 1 && frontierLevel == 1) || levelsBefore <= 0) return "0%";
    const float score = 100.0f * static_cast<float>(stars) /
                        static_cast<float>(Models::Config::LevelMaxStarCount * levelsBefore);
    const bool fractional = score - std::floor(score) > 0.001f;
    return NumberExtensions::FormatPattern(score, fractional ? "0.0" : "0") + "%";
}

void ScoreElement::OnEnable() {
    Platform::Text* text = _text.Get();
    if (!text) return;
    const GameMode mode = _followPlayedMode ? Controllers::ILevelSession::CurrentMode() : _mode;
    const auto& data = Essentials::Controllers::AppData::Instance();
    const StarController* stars = StarController::Instance();
    text->SetText(Format(stars ? stars->GetStarCount(mode) : 0, data.GetChapter(mode), data.GetLevel(mode)));
}

}  // namespace Game::Behaviours
