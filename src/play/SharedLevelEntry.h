#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "levels/LevelCode.h"
#include "platform/engine/Event.h"

namespace Game::Controllers {

// The one way in for a level someone shared, by its code: the command line,
// and a page address, call it with the code as written.
class SharedLevelEntry {
public:
    static constexpr const char* kInvalidLine = "That level link is not valid";

    // A valid code opens its level as a shared level: at once while the
    // level controller runs, else as its first level when it starts. A bad
    // one changes nothing, is logged and raises Refused with the line to
    // show over the player's own level.
    static bool Open(std::string_view code);
    // The code waiting for the level controller to start, taken once.
    static std::optional<Behaviours::LevelCode> TakePending();

    static inline Platform::Event<std::string> Refused;

private:
    static inline std::optional<Behaviours::LevelCode> _pending;
};

}  // namespace Game::Controllers
