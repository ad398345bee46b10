/*
 * Follows the selected tile and swaps between two looks by how far its number is from the level's
 * target. The look shown is also the state: OnActiveDigitChanged chooses it, and OnClick completes
 * the level only if it is the active one.
 */
#include "play/SubmitButtonBehaviour.h"

#include "platform/ui/Button.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/TileArithmetic.h"

namespace Game::Behaviours {

void SubmitButtonBehaviour::Awake() {
    if (!_currentButton) SetActiveButton(_deactiveButton.Get());
}

void SubmitButtonBehaviour::SetActiveButton(Platform::GameObject* look) {
    // Asking for the look already shown does not switch it off and on again.
    if (Platform::GameObject* shown = _currentButton.Get(); shown && shown != look) shown->SetActive(false);
    _currentButton = look;
    if (look) look->SetActive(true);
}

bool SubmitButtonBehaviour::IsActive() const {
    // The first test keeps two empty handles from comparing equal and counting as active.
    return _currentButton && _currentButton == _activeButton;
}

void SubmitButtonBehaviour::Toggle(bool value) {
    if (Platform::Button* button = _button.Get()) button->SetInteractable(value);
}

void SubmitButtonBehaviour::OnEnable() {
    LevelExtension_Input* input = _levelInput.Get();
    // The selection may have changed while this was disabled, so it is read once before listening
    // for changes.
    OnActiveDigitChanged(input ? input->SelectedDigit() : nullptr);
    if (input)
        _live += input->ActiveDigitChanged.Subscribe(this, &SubmitButtonBehaviour::OnActiveDigitChanged);
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &SubmitButtonBehaviour::OnClick);
}

void SubmitButtonBehaviour::OnDisable() {
    _live.Clear();
}

void SubmitButtonBehaviour::OnActiveDigitChanged(DigitElement* selected) {
    const LevelEntity* level = _level.Get();
    bool close = false;
    if (selected && level && level->Data() && _offsets && !_offsets->Offsets().empty()) {
        const std::int64_t distance =
            TileArithmetic::Distance(level->Data()->TargetNumber, selected->Number());
        // The last offset is an exclusive bound: if it is 10 and the target is 50, then 41 is
        // close but 40 is not. Without a selection, level data or offsets the button stays
        // inactive.
        close = distance < _offsets->Offsets().back();
    }
    SetActiveButton(close ? _activeButton.Get() : _deactiveButton.Get());
    // Tab stops only where a press would count.
    if (Platform::Button* button = _button.Get()) button->SetNavigable(close);
}

void SubmitButtonBehaviour::OnClick() {
    // The inactive look does not make the button non-interactable, so a press can still arrive
    // here.
    if (!IsActive()) return;
    if (LevelEntity* level = _level.Get()) level->Complete(true);
}

}  // namespace Game::Behaviours
