#pragma once

#include <vector>

#include "config/Config.h"

namespace Game::Models {

// Star thresholds as distances from the target, one per star: a distance up
// to the first gives four stars, up to the last one star.
class PassOffsets {
public:
    PassOffsets() = default;
    explicit PassOffsets(std::vector<int> offsets) : _offsets(std::move(offsets)) {}

    // --- set in the asset ---
    std::vector<int> _offsets;
    // ---

    const std::vector<int>& Offsets() const { return _offsets; }

    // What the star count expects: one non-negative threshold per star, ascending.
    bool IsValid() const {
        if (_offsets.size() != static_cast<size_t>(Config::LevelMaxStarCount)) return false;
        for (size_t i = 0; i < _offsets.size(); ++i)
            if (_offsets[i] < 0 || (i > 0 && _offsets[i] < _offsets[i - 1])) return false;
        return true;
    }
};

}  // namespace Game::Models
