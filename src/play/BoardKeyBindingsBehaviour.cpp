/*
 * Routes keyboard keys to the board's own controls for as long as the component is enabled. Each
 * key's callback looks up its target when pressed, gives up if the input extension reports blocked
 * input or the target is not active in the hierarchy, and otherwise taps or presses it like a
 * finger would. Key handles are collected in one vector on enable and dropped together on disable.
 */
#include "play/BoardKeyBindingsBehaviour.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/OperatorElement.h"

namespace Game::Behaviours {

using Platform::Key;

void BoardKeyBindingsBehaviour::OnEnable() {
    Platform::UiSystem* ui = Platform::UiSystem::Current();
    if (!ui) return;
    Platform::GameObject* scope = _scope ? _scope.Get() : &gameObject();
    auto& keys = ui->Keys();
    const Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6};
    // Key and slot differ by one: Digit1 taps slot 0, Digit6 slot 5. The slot is captured by value
    // because each callback runs long after the loop.
    for (int slot = 0; slot < 6; ++slot)
        _bindings.push_back(keys.Bind(
            digits[slot], [this, slot] { TapDigit(slot); }, scope));
    const std::pair<Key, OperationMode> operators[] = {{Key::Plus, OperationMode::Add},
                                                       {Key::Minus, OperationMode::Substract},
                                                       {Key::Multiply, OperationMode::Multiply},
                                                       {Key::X, OperationMode::Multiply},
                                                       {Key::Divide, OperationMode::Divide}};
    for (const auto& [key, mode] : operators)
        _bindings.push_back(keys.Bind(
            key, [this, mode] { TapOperator(static_cast<int>(mode)); }, scope));
    _bindings.push_back(keys.Bind(
        Key::Backspace, [this] { Undo(); }, scope));
    _bindings.push_back(keys.Bind(
        Key::Enter, [this] { Submit(); }, scope));
}

void BoardKeyBindingsBehaviour::OnDisable() {
    _bindings.clear();
}

bool BoardKeyBindingsBehaviour::Blocked() const {
    // Without an input extension the board counts as unblocked.
    const LevelExtension_Input* input = _input.Get();
    return input && input->InputBlocked();
}

void BoardKeyBindingsBehaviour::TapDigit(int slot) {
    const LevelEntity* level = _level.Get();
    if (!level || Blocked()) return;
    const auto& tiles = level->DigitEntities();
    // A level may have fewer than six tiles: with four, Digit5 asks for slot 4 and is ignored.
    if (slot < 0 || static_cast<size_t>(slot) >= tiles.size()) return;
    DigitElement* tile = tiles[static_cast<size_t>(slot)].Get();
    if (tile && tile->gameObject().ActiveInHierarchy()) tile->PerformTap();
}

void BoardKeyBindingsBehaviour::TapOperator(int index) {
    const LevelEntity* level = _level.Get();
    if (!level || Blocked()) return;
    // Inactive operators are passed over, so the first visible one with the wanted mode gets the
    // tap.
    for (const auto& slot : level->Operators()) {
        OperatorElement* op = slot.Get();
        if (op && static_cast<int>(op->Mode()) == index && op->gameObject().ActiveInHierarchy()) {
            op->PerformTap();
            return;
        }
    }
}

void BoardKeyBindingsBehaviour::Undo() {
    ButtonElement* undo = _undoButton.Get();
    if (undo && !Blocked() && undo->gameObject().ActiveInHierarchy()) undo->PerformTap();
}

void BoardKeyBindingsBehaviour::Submit() {
    Platform::Button* submit = _submitButton.Get();
    if (submit && !Blocked() && submit->gameObject().ActiveInHierarchy()) submit->Press();
}

}  // namespace Game::Behaviours
