#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Korvanta::Ad {

// Keeps the banner away while its object is shown, under a reason of its own.
class BannerHiderElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    std::string _reason;
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvanta::Ad
