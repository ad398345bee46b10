/*
 * Assembles the card that tells the player a streak has ended. Its texts are fixed, so no label is
 * kept: StreakOverPopup receives just the Continue button, which is also the popup's primary one.
 */
#include "app/assembly/popups/StreakOverPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/popups/ModeAccents.h"
#include "platform/ui/Button.h"
#include "progress/streaks/StreakOverPopup.h"
#include "screens/PanelBehaviour.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;

StreakOverPopupView StreakOverPopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "StreakOverPopup", .cardHeight = 800.0f});
    GameObject& card = *p.Card;
    // Muted, where the streak gift's flame has an accent colour. Centred at 160 with a size of
    // 170, it ends at 245, above the title at 270.
    Kit::Icon(card, "Flame", IconId::Flame, {0.5f, 0.0f}, {0.0f, 160.0f}, 170.0f, PaletteToken::Muted);
    Kit::TextRow(card, "Title", 270.0f, Layout::CardTitleHeight, "Streak lost", Kit::Title());
    Kit::TextRow(card, "Message", 390.0f, 130.0f, "Only a level with all four stars keeps a streak going.",
                 Kit::Body(48.0f));
    Platform::Button* button =
        Kit::WideButton(card, "StreakOverContinueButton", 590.0f, "Continue", Kit::ButtonKind::Primary);
    p.SetPrimary(button);
    // Follows the button's creation, because it looks up the colour switcher on the button's face.
    ModeAccents(card, {button->TargetGraphic()});
    auto* popup = p.Root->AddComponent<StreakOverPopup>();
    popup->_continueButton = button;

    StreakOverPopupView view;
    view.Root = p.Root;
    view.Popup = popup;
    return view;
}

}  // namespace App
