/*
 * Opens the chosen shop tab first, then hides its container if asked, even when no shop was found.
 */
#include "shop/StoreRooterButtonBehaviour.h"

#include "shop/ShopPanel.h"

namespace Game::Behaviours {

void StoreRooterButtonBehaviour::OnClick() {
    if (ShopPanel* shop = _shopPanel ? _shopPanel.Get() : ShopPanel::Instance()) shop->Show(_index);
    if (_closeOnClick)
        if (Platform::GameObject* container = _container.Get()) container->SetActive(false);
}

}  // namespace Game::Behaviours
