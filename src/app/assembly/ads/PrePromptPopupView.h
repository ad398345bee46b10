#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class PreAttPromptPopup;
}

namespace App {

struct BuildContext;

// "PrePromptPopup": the word before the consent question, docked at the
// bottom like it; PrePromptContinueButton goes on to the question.
struct PrePromptPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::PreAttPromptPopup> Popup;

    static PrePromptPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
