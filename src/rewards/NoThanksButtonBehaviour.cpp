/*
 * Hides the fail popup, then passes the level as not won, with the number of the digit still
 * selected or 0 when there is no input or selection.
 */
#include "rewards/NoThanksButtonBehaviour.h"

#include "play/DigitElement.h"
#include "play/LevelExtension_Input.h"
#include "play/LevelSession.h"

namespace Game::Behaviours {

void NoThanksButtonBehaviour::OnClick() {
    if (Platform::GameObject* popup = _failPopup.Get()) popup->SetActive(false);
    const LevelExtension_Input* input = _levelInput.Get();
    const DigitElement* selected = input ? input->SelectedDigit() : nullptr;
    if (auto* session = Controllers::ILevelSession::Current())
        session->Pass(false, selected ? selected->Number() : 0);
}

}  // namespace Game::Behaviours
