#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// A short line over everything ("Copied") that hides itself after a while
// of unscaled time, so it also goes under a popup that freezes the game.
class ToastBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _text;
    // ----

    // Shows `line` for `seconds`; a second toast replaces the first.
    void Show(const std::string& line, float seconds);

private:
    Platform::RoutineHandle _hide;
};

}  // namespace Game::Behaviours
