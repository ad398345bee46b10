#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace Platform {
class GameObject;
class UiSystem;
}  // namespace Platform

namespace Soak {

// An object a tap can reach now.
struct LiveButton {
    Platform::GameObject* object = nullptr;
    std::string name;
    Platform::Vector2 centre;
};

// The centre of the object when a tap there reaches it: the object is
// active, and the topmost target at its centre is the object or within it.
bool TapPoint(const Platform::UiSystem& ui, const Platform::GameObject& object, Platform::Vector2& centre);

// Every object of the active UI (the tree `dump-ui` writes) that says it is
// interactable and that a tap reaches, in drawing order.
std::vector<LiveButton> CollectLiveButtons(const Platform::UiSystem& ui);

}  // namespace Soak
