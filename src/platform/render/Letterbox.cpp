#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Platform {

Letterbox Letterbox::Fit(Vector2 designSize, Vector2 outputSize) {
    Letterbox box;
    box.designSize = designSize;
    box.outputSize = outputSize;
    if (designSize.x <= 0.0f || designSize.y <= 0.0f || outputSize.x <= 0.0f || outputSize.y <= 0.0f) {
        box.scale = 0.0f;
        return box;
    }
    // The smaller ratio fits both axes: 1080x1920 into 1200x1920 gives scale 1 and x offset 60.
    box.scale = std::min(outputSize.x / designSize.x, outputSize.y / designSize.y);
    // Whole-pixel offsets keep pixel-aligned design edges crisp.
    box.offset = {std::floor((outputSize.x - designSize.x * box.scale) * 0.5f + 0.5f),
                  std::floor((outputSize.y - designSize.y * box.scale) * 0.5f + 0.5f)};
    return box;
}

Vector2 Letterbox::ExpandedSize(Vector2 reference, Vector2 outputSize) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || outputSize.x <= 0.0f || outputSize.y <= 0.0f)
        return reference;
    // The side that is short for the output's shape stays; the other grows.
    const float scale = std::min(outputSize.x / reference.x, outputSize.y / reference.y);
    return {std::max(reference.x, outputSize.x / scale), std::max(reference.y, outputSize.y / scale)};
}

}  // namespace Platform
