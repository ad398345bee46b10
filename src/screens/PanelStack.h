#pragma once

#include <vector>

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "platform/ui/KeyBindings.h"

namespace Game::Behaviours {
class StackedPanel;
}

namespace Game::Controllers {

// The open panels in the order they opened. Escape asks the top one for its
// back rule; Enter presses the top one's primary button, or nothing when it
// has none (the focus ring, when shown, takes Enter first). With no panel
// open both keys go on to the screen's own bindings.
class PanelStack : public Essentials::Utilities::SingletonBehaviour<PanelStack> {
public:
    // The top panel, or null when none is open.
    Behaviours::StackedPanel* Top() const;
    int Count() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Push(Behaviours::StackedPanel& panel);
    void Pop(Behaviours::StackedPanel& panel);
    void OnBack();
    void BindEnter();

    std::vector<Platform::Ref<Behaviours::StackedPanel>> _open;
    Platform::ConnectionSet _live;
    Platform::KeyBinding _enter;
};

}  // namespace Game::Controllers
