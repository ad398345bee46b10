#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "presentation/themes/ThemeMode.h"

namespace Platform {
class Graphic;
}

namespace Game::Behaviours {

class HighlightBehaviour;
class LevelEntity;

// Gives the board the accent of the mode being played (Classic, Moves,
// Countdown) in the current light or dark look: the highlighted look of the
// tiles and the graphics listed as accented. Follows every level placed and
// every theme change.
class ModeAccentBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    std::vector<Platform::Ref<HighlightBehaviour>> _highlights;
    std::vector<Platform::Ref<Platform::Graphic>> _accentGraphics;
    // ----

    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelUpdated(bool reload);
    void OnThemeUpdated(int theme, Controllers::ThemeMode mode);

    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
