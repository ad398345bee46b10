#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Game::Behaviours {

// On a popup's dimming backdrop: counts the backdrops shown, so what lies
// outside the screen's own area (the bars of a wide window) dims with them.
class ScrimBehaviour : public Platform::Component {
public:
    static inline Platform::Event<> Changed;
    static int ShownCount() { return s_shown; }

protected:
    void OnEnable() override {
        ++s_shown;
        Changed.Raise();
    }
    void OnDisable() override {
        if (s_shown > 0) --s_shown;
        Changed.Raise();
    }

private:
    static inline int s_shown = 0;
};

}  // namespace Game::Behaviours
