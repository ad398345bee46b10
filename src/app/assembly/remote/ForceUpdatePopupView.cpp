/*
 * Assembles the update popup from a popup frame, an icon, a message line and two stacked buttons,
 * then hands the finished widgets to a behaviour component. The message starts empty, and the
 * behaviour receives the text element, both buttons and the frame's root. The returned view keeps
 * the root and that behaviour for the caller to wire further.
 */
#include "app/assembly/remote/ForceUpdatePopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "remote/ForceUpdateBehaviour.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

ForceUpdatePopupView ForceUpdatePopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(
        layer, {.id = "ForceUpdatePopup", .cardHeight = 1000.0f, .title = "Time to update"});
    GameObject& card = *p.Card;
    Kit::Icon(card, "StoreIcon", Platform::IconId::Sparkle, {0.5f, 0.0f}, {0.0f, 290.0f}, 120.0f,
              PaletteToken::AccentClassic);
    Platform::Text* message =
        Kit::TextRow(card, "Message", 380.0f, 220.0f, "",
                     {.size = Layout::BodyText, .ink = PaletteToken::Muted, .wrap = true});

    Platform::Button* okay =
        Kit::WideButton(card, "ForceUpdateOkButton", 630.0f, "Update", Kit::ButtonKind::Primary);
    Platform::Button* cancel =
        Kit::WideButton(card, "ForceUpdateCancelButton", 630.0f + Layout::ButtonRowPitch, "Not now",
                        Kit::ButtonKind::Secondary);
    p.CloseWith(cancel);
    p.SetPrimary(okay);
    p.SetBackButton(cancel);

    // Hosted on its own child of the layer instead of under the popup's root, so that switching
    // the root off does not put the behaviour to sleep with it.
    auto* check = Kit::Child(layer, "ForceUpdate")->AddComponent<Game::Behaviours::ForceUpdateBehaviour>();
    check->_container = p.Root;
    check->_messageText = message;
    check->_cancelButton = cancel;
    check->_okayButton = okay;

    ForceUpdatePopupView view;
    view.Root = p.Root;
    view.Check = check;
    return view;
}

}  // namespace App
