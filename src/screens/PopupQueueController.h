#pragma once

#include <deque>
#include <string>

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "screens/PanelBehaviour.h"

namespace Game::Controllers {

// Shows queued popups one at a time, in registration order: the next one
// opens when the one being shown closes.
class PopupQueueController : public Essentials::Utilities::SingletonBehaviour<PopupQueueController> {
public:
    // Queues `popup` (once) and shows it when nothing queued is showing.
    void RegisterPopup(Behaviours::PanelBehaviour* popup);
    // Moves on when `id` is the popup being shown; anything else is ignored.
    void OnPopupClose(const std::string& id);

    const std::string& ActivePopup() const { return _activePopup; }
    std::size_t QueuedCount() const { return _popups.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowHead();

    std::deque<Platform::Ref<Behaviours::PanelBehaviour>> _popups;
    std::string _activePopup;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Controllers
