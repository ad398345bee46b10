/*
 * Assembles the popup on the shared frame: an icon, a message row and one OK button that shrinks
 * the card away. That button is the target of both Enter and Escape. The message text goes to the
 * NoKeysPopup component on the root, and the view returns that component so a caller can reach it.
 */
#include "app/assembly/hints/NoKeysPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "hints/NoKeysPopup.h"
#include "platform/ui/Button.h"
#include "presentation/animations/CloseButtonBehaviour.h"

namespace App {

using Game::Presentation::PaletteToken;
using Platform::GameObject;

NoKeysPopupView NoKeysPopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p =
        Kit::PopupFrame::Build(layer, {.id = "NoKeysPopup", .cardHeight = 800.0f, .title = "Out of Keys"});
    GameObject& card = *p.Card;
    Kit::Icon(card, "Key", Platform::IconId::Key, {0.5f, 0.0f}, {0.0f, 300.0f}, 130.0f, PaletteToken::Gold);
    Platform::Text* message = Kit::TextRow(card, "Message", 390.0f, 170.0f, "",
                                           {.size = 48.0f, .ink = PaletteToken::Muted, .wrap = true});
    Platform::Button* close =
        Kit::WideButton(card, "NoKeysCloseButton", 600.0f, "OK", Kit::ButtonKind::Primary);
    // The spec names no corner button, so the frame made no closer; this one is wired to the
    // frame's root and card animation.
    auto* closer = close->gameObject().AddComponent<Game::Behaviours::CloseButton_Popup>();
    closer->SetButton(close);
    closer->SetContainer(p.Root);
    closer->SetActivationAnimation(p.Animation);
    p.SetPrimary(close);
    p.SetBackButton(close);

    auto* offer = p.Root->AddComponent<Game::Behaviours::NoKeysPopup>();
    offer->_messageText = message;

    NoKeysPopupView view;
    view.Root = p.Root;
    view.Offer = offer;
    return view;
}

}  // namespace App
