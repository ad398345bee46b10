/*
 * Builds the star row, takes its distance thresholds from the context and leaves it in a state
 * without a result.
 */
#include "app/assembly/popups/ResultStars.h"

#include "app/assembly/BuildContext.h"
#include "app/assembly/kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "screens/PanelBehaviour.h"

namespace App {

using namespace Game::Behaviours;

StarDisplayBehaviour* BuildResultStars(Platform::GameObject& card, float top, const BuildContext& context) {
    constexpr float kStarSize = 128.0f;
    constexpr float kStarPitch = 150.0f;
    // Four pitches of 150 make the row 600 wide, with 22 between stars of 128.
    Platform::GameObject* row = Kit::Row(card, "Stars", top, {kStarPitch * 4.0f, kStarSize});
    auto* stars = row->AddComponent<StarDisplayBehaviour>();
    stars->_offsets = context.StarThresholds;
    Kit::LightStars(*stars, kStarSize);
    for (Platform::Image* star : Kit::StarRow(*row, 4, kStarSize, kStarPitch))
        stars->_stars.emplace_back(star);
    // Must follow the loop, as it updates the stars collected there.
    stars->UpdateStars(StarLightingBehaviour::kNoDistance);
    return stars;
}

}  // namespace App
