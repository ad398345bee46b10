#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class LevelEntity;

// A caption of the level being played, refreshed at every level placed.
class LevelCaptionBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::Text> _text;
    // ----

    void OnLevelUpdated(bool reload);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The caption for the level on the board now; empty = leave it.
    virtual std::string Caption() const = 0;

private:
    void Refresh();

    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
