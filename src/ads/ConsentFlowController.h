#pragma once

#include <vector>

#include "ads/ConsentUserBase.h"
#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Game::Behaviours {
class ConsentPopupBehaviour;
class PreAttPromptPopup;
}  // namespace Game::Behaviours

namespace Korvanta::Ad {

// Settles the player's consent when the scene starts, then runs everything
// that waits for it, in order, with the answer. Where the platform asks the
// question itself (a consent prompt is set), it is asked once, after a word
// of explanation, and the answer is kept for later runs; elsewhere consent
// is taken as given.
class ConsentFlowController : public Essentials::Utilities::SingletonBehaviour<ConsentFlowController> {
public:
    static constexpr const char* kAttRequestAskedKey = "AttRequestAsked";  // 1 once asked
    static constexpr const char* kConsentKey = "AdConsent";                // the answer: 1 yes, 0 no

    // ---- set in the scene ----
    std::vector<Platform::Ref<ConsentUserBase>> _consentUsers;
    Platform::Ref<Game::Behaviours::PreAttPromptPopup> _preAttPopup;
    Platform::Ref<Game::Behaviours::ConsentPopupBehaviour>
        _consentPrompt;            // none: the platform has no question
    float _showPopupDelay = 1.0f;  // real seconds
    // ----

    // Runs every consent user with the consent in force.
    void UpdateUserConsent();
    // Asks the question; the answer, once given, is kept and the users run.
    void RequestAtt();
    // The consent in force: the kept answer where the question is asked, else yes.
    bool HasUserConsent() const;

protected:
    void Start() override;

private:
    Platform::Routine CheckAttResult();
};

}  // namespace Korvanta::Ad
