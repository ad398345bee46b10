#pragma once

#include <chrono>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// The player's total play time, "42m" below an hour and "25h 7m" from one
// hour on (days count as hours), shown each time it becomes active.
class PlayTimeStatElement : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _countText;
    // ----

    static std::string Format(std::chrono::seconds playTime);

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
