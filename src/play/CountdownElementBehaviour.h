#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class CountdownBehaviour;

// Writes the countdown's whole seconds into its labels.
class CountdownElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<CountdownBehaviour> _countdownBehaviour;
    std::vector<Platform::Ref<Platform::Text>> _texts;
    // ----

    void OnCountdownUpdated(int seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
