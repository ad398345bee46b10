#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// What Escape does on a panel that is on top of the panel stack.
enum class BackRule {
    None,         // nothing: the panel waits for a choice
    Close,        // the panel's object is deactivated
    PressButton,  // its back button is pressed, as a tap would (and only when a tap could)
};

// Puts a panel on the panel stack while its object is active: opening it
// pushes it, closing it pops it. It declares what Escape does on it and the
// button Enter presses, one that costs the player nothing (or none).
class StackedPanel : public Platform::Clonable<StackedPanel> {
public:
    static inline Platform::Event<StackedPanel&> Opened;
    static inline Platform::Event<StackedPanel&> Closed;

    // ---- set in the scene ----
    BackRule _backRule = BackRule::None;
    Platform::Ref<Platform::Button> _backButton;     // for BackRule::PressButton
    Platform::Ref<Platform::Button> _primaryButton;  // pressed by Enter; may be absent
    // ----

    // Escape on this panel; true when something was done.
    bool Back();
    // Enter on this panel; true when the primary button was pressed.
    bool PressPrimary();

protected:
    void OnEnable() override { Opened.Raise(*this); }
    void OnDisable() override { Closed.Raise(*this); }
};

}  // namespace Game::Behaviours
