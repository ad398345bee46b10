/*
 * Puts a coin, a line of advice and one OK button on the shared popup frame. The message is fixed
 * and names neither the price nor the coins held, so no behaviour is added and the view carries
 * just its root.
 */
#include "app/assembly/hints/NotEnoughCoinsPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Button.h"

namespace App {

using Game::Presentation::PaletteToken;
using Platform::GameObject;

NotEnoughCoinsPopupView NotEnoughCoinsPopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(
        layer, {.id = "NotEnoughCoinsPopup", .cardHeight = 760.0f, .title = "Not enough coins"});
    GameObject& card = *p.Card;
    Kit::Icon(card, "Coin", Platform::IconId::Coin, {0.5f, 0.0f}, {0.0f, 300.0f}, 130.0f, PaletteToken::Gold);
    Kit::TextRow(card, "Message", 390.0f, 130.0f, "Finish levels to earn more coins, then try again.",
                 {.size = 48.0f, .ink = PaletteToken::Muted, .wrap = true});
    Platform::Button* close =
        Kit::WideButton(card, "NotEnoughCoinsCloseButton", 560.0f, "OK", Kit::ButtonKind::Primary);
    // The three calls must name the same button, or a tap, Enter and Escape would no longer act
    // alike.
    p.CloseWith(close);
    p.SetPrimary(close);
    p.SetBackButton(close);

    NotEnoughCoinsPopupView view;
    view.Root = p.Root;
    return view;
}

}  // namespace App
