#pragma once

#include <string>

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Game::Behaviours {
class SlidingPanelBehaviour;
}

namespace App::Kit {

// The frame of a panel that slides up from the bottom: a root named by the
// panel id (announcing it, on the panel stack, Escape pressing its close
// button), a dimming backdrop, and a sheet with a title, a close button, a
// line under the title, the rows' container, a separator line and a hidden
// shelf for row templates. Built closed; the sheet sits below the screen.
struct SlidingSheet {
    static constexpr float kRowHeight = 140.0f;
    static constexpr float kHeaderHeight = 230.0f;
    static constexpr float kFooterHeight = 90.0f;
    static constexpr float kSideInset = 70.0f;

    Platform::GameObject* Root = nullptr;
    Platform::GameObject* Blackness = nullptr;
    Platform::GameObject* Sheet = nullptr;
    Platform::GameObject* Container = nullptr;
    Platform::GameObject* TitleSeparator = nullptr;
    Platform::GameObject* Separator = nullptr;
    Platform::GameObject* Templates = nullptr;  // inactive: nothing on it is found or drawn
    Platform::Button* Close = nullptr;

    static SlidingSheet Build(Platform::GameObject& layer, const std::string& id, const std::string& title,
                              const std::string& closeButtonName);

    // Sets the panel component's scene fields from the frame.
    void Wire(Game::Behaviours::SlidingPanelBehaviour& panel) const;
    // A template row as wide as the container, on the shelf.
    Platform::GameObject* Template(const std::string& name) const;
};

}  // namespace App::Kit
