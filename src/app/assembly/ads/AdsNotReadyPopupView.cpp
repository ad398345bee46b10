/*
 * Lays an icon, a message and one OK button on the shared popup frame, then ties closing to that
 * button through the frame. Nothing here needs the build context, and the view hands out just the
 * root.
 */
#include "app/assembly/ads/AdsNotReadyPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Button.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;

AdsNotReadyPopupView AdsNotReadyPopupView::Build(Platform::GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(
        layer, {.id = "AdsNotReadyPopup", .cardHeight = 820.0f, .title = "No video right now"});
    Platform::GameObject& card = *p.Card;
    Kit::Icon(card, "Icon", Platform::IconId::Play, {0.5f, 0.0f}, {0.0f, 300.0f}, 140.0f,
              PaletteToken::Muted);
    Kit::TextRow(card, "Message", 400.0f, 140.0f, "No video is ready yet. Try again in a moment.",
                 Kit::Body(48.0f));
    Platform::Button* ok =
        Kit::WideButton(card, "AdsNotReadyOkButton", 590.0f, "OK", Kit::ButtonKind::Primary);
    // One button takes all three roles, so a tap, Enter and Escape leave the popup the same way.
    p.CloseWith(ok);
    p.SetPrimary(ok);
    p.SetBackButton(ok);

    AdsNotReadyPopupView view;
    view.Root = p.Root;
    return view;
}

}  // namespace App
