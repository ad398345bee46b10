#pragma once

#include "platform/engine/Component.h"

namespace Game::Controllers {

// Reports the app's activation to the social SDK once it is created (starting
// the SDK first when needed). Its object survives scene changes.
class SocialSdkController : public Platform::Component {
public:
    void Initialize();

protected:
    void Awake() override;
};

}  // namespace Game::Controllers
