#pragma once

#include "platform/engine/Component.h"

namespace Korvanta::Ad {

// Something that may start only once the player's consent is settled; the
// consent flow runs each one in the scene's order.
class ConsentUserBase : public Platform::Component {
public:
    virtual void Run(bool hasUserConsent) = 0;
};

}  // namespace Korvanta::Ad
