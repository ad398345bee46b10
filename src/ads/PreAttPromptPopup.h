#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// A word before the consent question: why it comes. Its continue button
// runs the action it was shown with, a moment later, and closes it.
class PreAttPromptPopup : public Platform::Component {
public:
    static constexpr float kContinueDelay = 0.2f;  // real seconds

    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _container;  // the popup's root, shown by Show
    Platform::Ref<Platform::Button> _button;         // continue
    // ----

    void Show(std::function<void()> onContinue);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnContinue();

    std::function<void()> _onContinue;
    bool _continuing = false;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
