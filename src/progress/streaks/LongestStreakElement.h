#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// The longest Classic streak, shown when it becomes active.
class LongestStreakElement : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _countText;
    // ----

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
