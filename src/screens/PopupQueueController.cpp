#include "screens/PopupQueueController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Game::Controllers {

using Behaviours::PanelBehaviour;

void PopupQueueController::OnEnable() {
    _live += PanelBehaviour::Closed.Subscribe(this, &PopupQueueController::OnPopupClose);
}

void PopupQueueController::OnDisable() {
    _live.Clear();
}

void PopupQueueController::RegisterPopup(PanelBehaviour* popup) {
    if (popup == nullptr) return;
    if (std::any_of(_popups.begin(), _popups.end(), [popup](const auto& r) { return r == popup; })) return;
    _popups.emplace_back(popup);
    if (_popups.size() == 1) ShowHead();
}

void PopupQueueController::OnPopupClose(const std::string& id) {
    if (_popups.empty() || id != _activePopup) return;
    _popups.pop_front();
    ShowHead();
}

void PopupQueueController::ShowHead() {
    // A queued popup destroyed meanwhile is skipped.
    while (!_popups.empty() && !_popups.front()) _popups.pop_front();
    if (_popups.empty()) {
        // Nothing is showing: a later close of the last popup must not move
        // the queue on.
        _activePopup.clear();
        return;
    }
    PanelBehaviour* head = _popups.front().Get();
    _activePopup = head->Id();
    head->gameObject().SetActive(true);
}

}  // namespace Game::Controllers
