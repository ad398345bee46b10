/*
 * Builds a one-button card with a message row and an address row. Both text rows are returned in
 * the view, because what they say depends on the moment the popup is opened, and the caller sets
 * it through those references.
 */
#include "app/assembly/support/SupportAddressPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Button.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

namespace {

constexpr float kCardHeight = 760.0f;
constexpr float kMessageTop = 240.0f;
// The message ends at 240 + 130 = 370 and the address at 400 + 100 = 500, which leaves gaps of 30
// and 70 before the next row.
constexpr float kAddressTop = 400.0f;
constexpr float kCloseTop = 570.0f;

}  // namespace

SupportAddressPopupView SupportAddressPopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(
        layer, {.id = "SupportAddressPopup", .cardHeight = kCardHeight, .title = "Write to us"});
    GameObject& card = *p.Card;
    SupportAddressPopupView view;
    view.Message = Kit::TextRow(card, "SupportAddressMessage", kMessageTop, 130.0f, "",
                                {.size = Layout::BodyText, .ink = PaletteToken::Muted, .wrap = true});
    view.Address =
        Kit::TextRow(card, "SupportAddressText", kAddressTop, 100.0f, "", Kit::Strong(Layout::BodyText));
    Platform::Button* close =
        Kit::WideButton(card, "SupportAddressCloseButton", kCloseTop, "OK", Kit::ButtonKind::Primary);
    // With a single button, closing, Enter and Escape all lead to the same place.
    p.CloseWith(close);
    p.SetPrimary(close);
    p.SetBackButton(close);

    view.Root = p.Root;
    view.CloseButton = close;
    return view;
}

}  // namespace App
