#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/KeyBindings.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

class ButtonElement;
class LevelEntity;
class LevelExtension_Input;

// The board on the keyboard: 1-6 tap the number tiles in slot order, + - * /
// (and x) the operators, Backspace undoes, Enter submits. A key does what a
// tap on the element does, and nothing while the board is blocked or the
// screen is covered by a popup.
class BoardKeyBindingsBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<LevelExtension_Input> _input;
    Platform::Ref<ButtonElement> _undoButton;
    Platform::Ref<Platform::Button> _submitButton;
    Platform::Ref<Platform::GameObject> _scope;  // the screen the keys belong to; this object when absent
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Blocked() const;
    void TapDigit(int slot);
    void TapOperator(int index);
    void Undo();
    void Submit();

    std::vector<Platform::KeyBinding> _bindings;
};

}  // namespace Game::Behaviours
