/*
 * Sends a player without Keys to the shop's boosters tab when a shop exists, and otherwise opens
 * this popup with the current price.
 */
#include "hints/NoKeysPopup.h"

#include <string>

#include "config/Config.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "shop/ShopPanel.h"

namespace Game::Behaviours {

void NoKeysPopup::Offer() {
    if (ShopPanel* shop = ShopPanel::Instance()) {
        shop->Show(kShopBoostersTab);
        if (Platform::GameObject* note = _shopNote.Get()) note->SetActive(true);
        return;
    }
    gameObject().SetActive(true);
}

// The text is built on each enabling, so it shows the configured price at that moment.
void NoKeysPopup::OnEnable() {
    if (Platform::Text* text = _messageText.Get())
        text->SetText("A Key buys another try at a failed level. One costs " +
                      std::to_string(Models::Config::KeyOfferOneCost()) + " coins.");
}

}  // namespace Game::Behaviours
