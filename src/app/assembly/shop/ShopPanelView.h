#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class DailyCoinShopElementBehaviour;
class RewardedVideoButtonBehaviour;
class ShopPanel;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "ShopPanel": the booster shop over a dimmed backdrop, stopping the game
// while it is open. A wallet strip (coins, Hints, Skips, Keys) sits above
// two tabs: ShopTab0 the daily coins (a rewarded video, disabled while no
// video can be offered), ShopTab1 the six packs as a price list
// (HintOfferOne, HintOfferTwo, SkipOfferOne, SkipOfferTwo, KeyOfferOne,
// KeyOfferTwo: tapping one buys it, or switches to the coins tab when the
// coins are short). A purchase counts the coins down and flies the booster
// to its counter. ShopCloseButton and Escape shrink it away. Other screens
// open it on a tab with ShopPanel::Instance()->Show(index).
struct ShopPanelView {
    Platform::Ref<Platform::GameObject> Root;  // "ShopPanel", active while open
    Platform::Ref<Game::Behaviours::ShopPanel> Panel;
    // The daily coins of tab 0: the ad-backed button goes on DailyCoinButton
    // and its source becomes DailyCoins->_rewardedButton.
    Platform::Ref<Game::Behaviours::DailyCoinShopElementBehaviour> DailyCoins;
    Platform::Ref<Platform::GameObject> DailyCoinButton;  // "DailyCoinShopButton"
    // The ad-backed source on it, for the wiring to give DailyCoins where the game has rewarded videos.
    Platform::Ref<Game::Behaviours::RewardedVideoButtonBehaviour> DailyCoinVideo;

    // Builds the panel, closed, as the last child of `layer` (the popup layer).
    static ShopPanelView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
