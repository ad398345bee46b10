/*
 * Decides consent at scene start and passes it to the consent users. Without a prompt, or with the
 * question already asked, they run at once; otherwise the explanation popup leads to RequestAtt,
 * and a routine waits for the answer, stores it and then runs them. The stored keys link the
 * steps, since HasUserConsent reads the answer from there.
 */
#include "ads/ConsentFlowController.h"

#include "ads/AdLogText.h"
#include "ads/ConsentPopupBehaviour.h"
#include "ads/PreAttPromptPopup.h"
#include "framework/extensions/ComponentExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace Korvanta::Ad {

using Platform::Log;
using Platform::PlayerPrefs;

void ConsentFlowController::Start() {
    Log::Info("<color=yellow>Constent Flow Controller Awake</color>");
    if (!_consentPrompt) {
        Log::Info("<color=yellow>Not an iOS platform UpdateUserConsent directly</color>");
        UpdateUserConsent();
        return;
    }
    const bool asked = PlayerPrefs::GetInt(kAttRequestAskedKey, 0) == 1;
    Log::Info(std::string("<color=yellow>Previously saved attResult: ") + AdLogText::Bool(asked) +
              "</color>");
    if (asked) {
        UpdateUserConsent();
        return;
    }
    Log::Info("<color=yellow>Show Pre Att Popup</color>");
    Essentials::Extensions::ComponentExtensions::DoAfterTime(this, _showPopupDelay, [this] {
        // Without an explanation popup the question follows directly after the delay.
        if (Game::Behaviours::PreAttPromptPopup* popup = _preAttPopup.Get())
            popup->Show([this] { RequestAtt(); });
        else
            RequestAtt();
    });
}

bool ConsentFlowController::HasUserConsent() const {
    return !_consentPrompt || PlayerPrefs::GetInt(kConsentKey, 0) == 1;
}

void ConsentFlowController::UpdateUserConsent() {
    const bool consent = HasUserConsent();
    for (const auto& ref : _consentUsers) {
        ConsentUserBase* user = ref.Get();
        // An empty entry is skipped, so the users after it still run.
        if (!user) continue;
        Log::Info("<color=yellow>Calling ConsentUser Run: " + user->gameObject().Name() + "</color>");
        user->Run(consent);
    }
}

void ConsentFlowController::RequestAtt() {
    Game::Behaviours::ConsentPopupBehaviour* prompt = _consentPrompt.Get();
    if (!prompt) {
        UpdateUserConsent();
        return;
    }
    // Ask clears any old answer first, so the routine started next waits for a new one.
    prompt->Ask();
    StartRoutine(CheckAttResult());
}

Platform::Routine ConsentFlowController::CheckAttResult() {
    co_await Platform::WaitUntil{[this] {
        const Game::Behaviours::ConsentPopupBehaviour* prompt = _consentPrompt.Get();
        return !prompt || prompt->Answer().has_value();
    }};
    // The wait also ends when the prompt is gone; then neither key is written, and the question is
    // still open at the next start.
    const Game::Behaviours::ConsentPopupBehaviour* prompt = _consentPrompt.Get();
    if (!prompt) co_return;
    const bool consent = *prompt->Answer();
    // Stored before the users run: UpdateUserConsent reads this key, and without it an accepted
    // answer would still count as no.
    PlayerPrefs::SetInt(kConsentKey, consent ? 1 : 0);
    PlayerPrefs::SetInt(kAttRequestAskedKey, 1);
    Log::Info(std::string("<color=yellow>Consent answered: ") + AdLogText::Bool(consent) + "</color>");
    UpdateUserConsent();
}

}  // namespace Korvanta::Ad
