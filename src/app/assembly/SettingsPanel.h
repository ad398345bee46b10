#pragma once

namespace Platform {
class Button;
class GameObject;
class Toggle;
}  // namespace Platform

namespace Game::Behaviours {
class ActivationAnimationBehaviour;
}

namespace App {

// The settings popup: sound, vibration and light-mode switches over a dimmed
// backdrop. Switching writes the setting at once; the theme switch restyles
// every themed component. Needs the Sound, Vibration and Theme controllers
// in the scene to reach the settings.
struct SettingsPanel {
    Platform::GameObject* Backdrop = nullptr;  // "SettingsBackdrop", shown with the panel
    Platform::GameObject* Panel = nullptr;     // "SettingsPanel", the card that pops in
    Game::Behaviours::ActivationAnimationBehaviour* Animation = nullptr;
    Platform::Toggle* SoundToggle = nullptr;      // "SoundToggle"
    Platform::Toggle* VibrationToggle = nullptr;  // "VibrationToggle"
    Platform::Toggle* ThemeModeToggle = nullptr;  // "ThemeModeToggle", on = light
    Platform::Button* CloseButton = nullptr;      // "SettingsCloseButton"

    // Builds the panel, closed, as the last children of `parent` (a layer
    // covering the screen, drawn above it).
    static SettingsPanel Build(Platform::GameObject& parent);

    // Pops it in (activating the panel does the same) / shrinks it away.
    void Open() const;
    void Close() const;
    bool IsOpen() const;
};

}  // namespace App
