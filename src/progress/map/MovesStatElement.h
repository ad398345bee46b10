#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// Every move the player has made, in the short counter form ("1.5K"), shown
// each time it becomes active.
class MovesStatElement : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _countText;
    // ----

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
