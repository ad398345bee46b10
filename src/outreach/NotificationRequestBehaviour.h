#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class LevelEntity;
}

// Asks for the notification permission once per install, at the first level
// placed on the board whose number in its chapter is not 1: a new player is
// asked after the first level, not before it.
class NotificationRequestBehaviour : public Platform::Component {
public:
    static constexpr const char* kNotificationAskedKey = "NotificationAsked";

    // ---- set in the scene ----
    Platform::Ref<Game::Behaviours::LevelEntity> _level;
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelUpdated(bool reload);

    Platform::ConnectionSet _live;
};
