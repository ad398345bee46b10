#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "screens/ButtonClickBehaviour.h"

namespace Platform {
class CanvasGroup;
}

namespace Game::Behaviours {

class LevelEntity;

// Fades a full-screen panel in each time it opens and out on Close, on real
// time. From the start of the way out touches pass through to the screen
// beneath, so play goes on while the panel fades.
class MenuFadeBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::CanvasGroup> _group;  // on the panel's own object
    float _duration = 0.2f;                       // unscaled seconds, each way
    // A level placed on it while the panel shows (a replay picked on the map
    // opened from the menu) closes the panel; may be absent.
    Platform::Ref<LevelEntity> _level;
    // ----

    void Close();
    bool IsClosing() const { return _closing; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeTo(float alpha);

    Platform::Tween _fade;
    Platform::ConnectionSet _live;
    bool _closing = false;
};

// Closes a fading panel (a main-menu choice that leads back to play).
class CloseMenuButton : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<MenuFadeBehaviour> _menu;
    // ----

    void OnClick() override {
        if (MenuFadeBehaviour* menu = _menu.Get()) menu->Close();
    }
};

}  // namespace Game::Behaviours
