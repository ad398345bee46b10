#pragma once

#include <string>

#include "presentation/themes/LayoutTokens.h"
#include "screens/StackedPanel.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace Game::Behaviours {
class ActivationAnimationBehaviour;
class PanelBehaviour;
}  // namespace Game::Behaviours

namespace App::Kit {

// How a popup looks and behaves around its content.
struct PopupSpec {
    std::string id;  // the panel id, also the name of the popup's root object
    float cardHeight = 800.0f;
    float cardWidth = Game::Presentation::Layout::CardWidth;
    float cardOffsetY = 0.0f;          // of the card's centre from the screen's (down is positive)
    std::string title = {};            // a title row at the top of the card; none when empty
    bool freezesGame = true;           // game time stops while it is open
    std::string closeButtonName = {};  // a round close button at the card's corner; none when empty
    Game::Behaviours::BackRule back = Game::Behaviours::BackRule::None;
};

// The one popup frame: a root object named after the panel id that covers
// the layer (announcing its id, on the panel stack, freezing the game when
// asked), a dimmed backdrop that takes every touch, and a card that pops in
// on real time whenever the root is activated. Built closed.
struct PopupFrame {
    Platform::GameObject* Root = nullptr;
    Platform::GameObject* Backdrop = nullptr;
    Platform::GameObject* Card = nullptr;
    Game::Behaviours::ActivationAnimationBehaviour* Animation = nullptr;
    Game::Behaviours::PanelBehaviour* Panel = nullptr;
    Game::Behaviours::StackedPanel* Stacked = nullptr;
    Platform::Text* Title = nullptr;    // when the spec has a title
    Platform::Button* Close = nullptr;  // when the spec names a close button: shrinks the card, then closes

    static PopupFrame Build(Platform::GameObject& layer, const PopupSpec& spec);

    // The button Enter presses while this popup is on top (one that costs nothing).
    void SetPrimary(Platform::Button* button) const;
    // Escape presses this button while the popup is on top.
    void SetBackButton(Platform::Button* button) const;
    // `button` closes the popup: the card shrinks, then the popup goes.
    void CloseWith(Platform::Button* button) const;
};

}  // namespace App::Kit
