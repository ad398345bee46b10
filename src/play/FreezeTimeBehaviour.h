#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace Game::Behaviours {

// Stops scaled game time while its object is shown (a popup over the board).
class FreezeTimeBehaviour : public Platform::Component {
protected:
    void OnEnable() override { Platform::Time::SetTimeScale(0.0f); }
    void OnDisable() override { Platform::Time::SetTimeScale(1.0f); }
};

}  // namespace Game::Behaviours
