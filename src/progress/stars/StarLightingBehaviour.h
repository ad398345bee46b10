#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "levels/PassOffsets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "presentation/themes/ThemeSprite.h"

namespace Game::Behaviours {

// Star images lit by the distance to the target: image j (in display order)
// is dark when offset[n - 1 - j] < distance, so with ascending thresholds
// the lit stars come first and count exactly the stars that distance earns.
class StarLightingBehaviour : public Platform::Component {
public:
    static constexpr std::int64_t kNoDistance = 2147483647;

    // ---- set in the scene ----
    std::vector<Platform::Ref<Platform::Image>> _stars;  // one per threshold
    ThemeSprite _activeSprite;
    ThemeSprite _inactiveSprite;
    std::shared_ptr<Models::PassOffsets> _offsets;
    // ----

    // Shows the stars for a distance to the target.
    void UpdateStars(std::int64_t dif);

    // Whether image j is lit for a distance (an image without a threshold never is).
    static bool IsLit(const std::vector<int>& offsets, size_t imageCount, size_t j, std::int64_t distance);
    // |target - number| without overflow.
    static std::int64_t Distance(int target, int number);
};

}  // namespace Game::Behaviours
