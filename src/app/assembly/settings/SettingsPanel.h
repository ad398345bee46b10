#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Text;
class Toggle;
}  // namespace Platform

namespace Game::Behaviours {
class ActivationAnimationBehaviour;
class ContactButtonBehaviour;
}  // namespace Game::Behaviours

namespace Game::Controllers {
class InGameMenuController;
}

namespace App {

struct BuildContext;

// "SettingsPanel": sound, vibration and light-mode switches, the text size
// (TextSizeButton) and reduced-motion (ReducedMotionToggle) settings, the way to the
// instructions ("How to play"), the support mail (ContactButton, "Contact
// us") and the version (VersionText, "v0.1.0") on a card over a dimmed
// backdrop; it does not stop the game. Switching writes the setting
// at once; the theme switch restyles every themed component. Escape and
// SettingsCloseButton shrink it away. Needs the Sound, Vibration and Theme
// controllers in the scene to reach the settings.
struct SettingsPanel {
    Platform::Ref<Platform::GameObject> Root;      // "SettingsPanel", active while open
    Platform::Ref<Platform::GameObject> Backdrop;  // shown with the card
    Platform::Ref<Platform::GameObject> Panel;     // the card that pops in
    Platform::Ref<Game::Behaviours::ActivationAnimationBehaviour> Animation;
    Platform::Ref<Platform::Toggle> SoundToggle;                      // "SoundToggle"
    Platform::Ref<Platform::Toggle> VibrationToggle;                  // "VibrationToggle"
    Platform::Ref<Platform::Toggle> ThemeModeToggle;                  // "ThemeModeToggle", on = light
    Platform::Ref<Platform::Button> TextSizeButton;                   // "TextSizeButton": 100, 125, 150%
    Platform::Ref<Platform::Toggle> ReducedMotionToggle;              // "ReducedMotionToggle"
    Platform::Ref<Platform::Button> CloseButton;                      // "SettingsCloseButton"
    Platform::Ref<Platform::Button> InstructionsButton;               // "InstructionsButton"
    Platform::Ref<Platform::Button> ContactButton;                    // "ContactButton": a mail to support
    Platform::Ref<Game::Behaviours::ContactButtonBehaviour> Contact;  // shows the address card it is given
    Platform::Ref<Platform::Text> VersionText;                        // "VersionText"
    // Opens the instructions screen the wiring gives it.
    Platform::Ref<Game::Controllers::InGameMenuController> Menu;

    // Builds the panel, closed, as the last child of `layer` (a layer covering
    // the screen, drawn above it).
    static SettingsPanel Build(Platform::GameObject& layer, const BuildContext& context);

    // Pops it in / shrinks it away, as the settings and close buttons do.
    void Open() const;
    void Close() const;
    bool IsOpen() const;
};

}  // namespace App
