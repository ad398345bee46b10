#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// The question whether ads may use the player's data: shown by Ask, it goes
// once answered and keeps the answer.
class ConsentPopupBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _acceptButton;
    Platform::Ref<Platform::Button> _declineButton;
    // ----

    // Forgets any earlier answer and shows the question.
    void Ask();
    // Accepted, declined, or nothing yet.
    std::optional<bool> Answer() const { return _answer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose(bool accepted);

    std::optional<bool> _answer;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
