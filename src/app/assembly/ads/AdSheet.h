#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace App {

// A card docked at the bottom of the screen with a short message on the
// left and up to two buttons on the right. It asks without stopping
// anything: no backdrop, no frozen game, taps elsewhere go on to the screen.
// Built closed; its root is named `name`.
struct AdSheet {
    Platform::GameObject* Root = nullptr;
    Platform::Text* Message = nullptr;

    static AdSheet Build(Platform::GameObject& layer, const std::string& name, const std::string& message);
    // A button of the sheet, counted from the right edge (0 is the rightmost).
    Platform::Button* AddButton(const std::string& name, const std::string& caption, int slot,
                                bool primary) const;
};

}  // namespace App
