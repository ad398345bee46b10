/*
 * Parses a level code and either hands it to an initialized level controller or keeps it until
 * TakePending collects it.
 */
#include "play/SharedLevelEntry.h"

#include <utility>

#include "platform/log/Log.h"
#include "play/LevelController.h"

namespace Game::Controllers {

bool SharedLevelEntry::Open(std::string_view code) {
    const Behaviours::LevelCodeParse parse = Behaviours::ParseLevelCode(code);
    if (!parse.Code) {
        Platform::Log::Error(std::string(kInvalidLine) + ": " + parse.Error);
        Refused.Raise(kInvalidLine);
        return false;
    }
    const Behaviours::LevelCode shared = *parse.Code;
    LevelController* controller = LevelController::Instance();
    if (controller && controller->IsInitialized()) return controller->LoadSharedLevel(shared);
    // A later valid code replaces one still waiting. The true returned here means accepted, not
    // loaded yet.
    _pending = shared;
    return true;
}

std::optional<Behaviours::LevelCode> SharedLevelEntry::TakePending() {
    // The exchange empties the slot, so a second call returns nothing.
    return std::exchange(_pending, std::nullopt);
}

}  // namespace Game::Controllers
