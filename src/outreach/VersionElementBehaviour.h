#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// Shows the application version as "v0.1.0" each time it becomes active.
class VersionElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _text;
    // ----

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
