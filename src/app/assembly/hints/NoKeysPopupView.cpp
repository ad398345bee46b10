#include "app/assembly/hints/NoKeysPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "hints/NoKeysPopup.h"
#include "hints/ShopNoteBehaviour.h"
#include "platform/ui/Button.h"

namespace App {

using Game::Presentation::PaletteToken;
using Platform::GameObject;

namespace {

// The line over the shop when a Key retry sent the player there: a pill at
// the top of the screen, above the shop's card, built after the shop so it
// draws over the shop's dimming. It takes no touch.
GameObject* BuildShopNote(GameObject& layer) {
    GameObject* note =
        Kit::Placed(layer, "KeyNeededNote", {0.5f, 0.0f}, {0.0f, 70.0f}, {860.0f, 120.0f}, {0.5f, 0.0f});
    note->SetActive(false);
    Kit::Surface(*note, PaletteToken::Surface, 60.0f)->SetRaycastTarget(false);
    Kit::Icon(*note, "Key", Platform::IconId::Key, {0.0f, 0.5f}, {80.0f, 0.0f}, 72.0f, PaletteToken::Ink);
    Kit::Label(*Kit::Placed(*note, "NoteText", {0.5f, 0.5f}, {50.0f, 0.0f}, {700.0f, 100.0f}),
               "A Key is needed to try again", Kit::Strong(46.0f));
    note->AddComponent<Game::Behaviours::ShopNoteBehaviour>();
    return note;
}

}  // namespace

NoKeysPopupView NoKeysPopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p =
        Kit::PopupFrame::Build(layer, {.id = "NoKeysPopup", .cardHeight = 800.0f, .title = "Out of Keys"});
    GameObject& card = *p.Card;
    Kit::Icon(card, "Key", Platform::IconId::Key, {0.5f, 0.0f}, {0.0f, 300.0f}, 130.0f, PaletteToken::Gold);
    Platform::Text* message = Kit::TextRow(card, "Message", 390.0f, 170.0f, "",
                                           {.size = 48.0f, .ink = PaletteToken::Muted, .wrap = true});
    Platform::Button* close =
        Kit::WideButton(card, "NoKeysCloseButton", 600.0f, "OK", Kit::ButtonKind::Primary);
    p.CloseWith(close);
    p.SetPrimary(close);
    p.SetBackButton(close);

    auto* offer = p.Root->AddComponent<Game::Behaviours::NoKeysPopup>();
    offer->_messageText = message;
    offer->_shopNote = BuildShopNote(layer);

    NoKeysPopupView view;
    view.Root = p.Root;
    view.Offer = offer;
    return view;
}

}  // namespace App
