/*
 * While enabled, hears of each closed panel and deactivates its own object when the id is the
 * shop's; showing it again is left to others.
 */
#include "hints/ShopNoteBehaviour.h"

#include "platform/engine/GameObject.h"
#include "screens/PanelBehaviour.h"

namespace Game::Behaviours {

void ShopNoteBehaviour::OnEnable() {
    _live += PanelBehaviour::Closed.Subscribe(this, &ShopNoteBehaviour::OnPanelClosed);
}

void ShopNoteBehaviour::OnDisable() {
    _live.Clear();
}

void ShopNoteBehaviour::OnPanelClosed(const std::string& id) {
    if (id == kShopPanelId) gameObject().SetActive(false);
}

}  // namespace Game::Behaviours
