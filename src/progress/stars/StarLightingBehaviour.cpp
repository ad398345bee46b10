/*
 * Gives each star image its lit or dark sprite by comparing a distance with the thresholds, read
 * in reverse.
 */
#include "progress/stars/StarLightingBehaviour.h"

namespace Game::Behaviours {

bool StarLightingBehaviour::IsLit(const std::vector<int>& offsets, size_t imageCount, size_t j,
                                  std::int64_t distance) {
    // The first test keeps the unsigned subtraction from wrapping. With three images and offsets
    // 0, 5, 10, a distance of 5 is checked against 10, 5 and 0, so the first two light.
    if (j >= imageCount || imageCount - 1 - j >= offsets.size()) return false;
    return offsets[imageCount - 1 - j] >= distance;
}

std::int64_t StarLightingBehaviour::Distance(int target, int number) {
    const std::int64_t d = static_cast<std::int64_t>(target) - number;
    return d < 0 ? -d : d;
}

void StarLightingBehaviour::UpdateStars(std::int64_t dif) {
    static const std::vector<int> kNone;
    const std::vector<int>& offsets = _offsets ? _offsets->Offsets() : kNone;
    for (size_t j = 0; j < _stars.size(); ++j) {
        Platform::Image* image = _stars[j].Get();
        if (!image) continue;
        (IsLit(offsets, _stars.size(), j, dif) ? _activeSprite : _inactiveSprite).ApplyTo(*image);
    }
}

}  // namespace Game::Behaviours
