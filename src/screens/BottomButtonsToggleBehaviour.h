#pragma once

#include <string>
#include <vector>

#include "framework/behaviours/Entity.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

// Hides the bottom-bar buttons while any of the listed panels is open; each
// panel holds them hidden under its own id.
class BottomButtonsToggleBehaviour : public Platform::Component {
public:
    // ---- Set in the scene ----
    std::vector<Platform::Ref<Generics::Behaviours::Entity>> _buttons;
    std::vector<std::string> _panels;
    // --------------------------

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPanelOpened(const std::string& id);
    void OnPanelClosed(const std::string& id);
    bool Watches(const std::string& id) const;
    void SetButtons(bool visible, const std::string& key);

    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
