/*
 * Builds the warning shown before a streak is lost, in two variants on one card: leaving the
 * level, or settling for the number reached. Each variant has its own message and its own danger
 * button, stacked in the same place, and StreakBreakPopup is given all four objects to pick from.
 * The button to keep playing serves both. Each button gets its closing behaviour through Closes,
 * added after whatever else the button does.
 */
#include "app/assembly/popups/StreakBreakPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "progress/streaks/StreakBreakButton.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "rewards/PopupButtonBehaviour.h"
#include "screens/PanelBehaviour.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;

// A button that closes the popup it sits on.
PopupButtonBehaviour* Closes(Platform::Button& button, GameObject& popup) {
    // The behaviour is returned so that a caller can set more on it; only the exit button's is
    // kept, as the view's `Leave`.
    auto* closer = button.gameObject().AddComponent<PopupButtonBehaviour>();
    closer->_button = &button;
    closer->_objectToClose = &popup;
    return closer;
}

}  // namespace

StreakBreakPopupView StreakBreakPopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "StreakBreakPopup", .cardHeight = 880.0f});
    GameObject& card = *p.Card;
    Kit::TextRow(card, "Title", Layout::CardTitleTop, Layout::CardTitleHeight, "Your streak", Kit::Title());
    Platform::Text* exitMessage = Kit::TextRow(card, "ExitMessage", 240.0f, 150.0f,
                                               "Leaving this level now ends your streak.", Kit::Body(50.0f));
    Platform::Text* passMessage = Kit::TextRow(card, "PassMessage", 240.0f, 150.0f,
                                               "Settle for this number? Your streak ends.", Kit::Body(50.0f));

    // The streak is given up first, the warning closed last (closing it
    // would unbind the rest).
    Platform::Button* exit =
        Kit::WideButton(card, "StreakBreakExitButton", 470.0f, "Leave", Kit::ButtonKind::Danger);
    exit->gameObject().AddComponent<StreakBreakButton>()->_button = exit;
    PopupButtonBehaviour* leave = Closes(*exit, *p.Root);

    Platform::Button* pass =
        Kit::WideButton(card, "StreakBreakContinueButton", 470.0f, "Take it", Kit::ButtonKind::Danger);
    // Added before Closes, as on the exit button, so the settling runs ahead of the closing.
    auto* settle = pass->gameObject().AddComponent<StreakBreakLevelCompleteButton>();
    settle->_button = pass;
    Closes(*pass, *p.Root);

    Platform::Button* stay =
        Kit::WideButton(card, "StreakBreakCloseButton", 650.0f, "Keep playing", Kit::ButtonKind::Secondary);
    Closes(*stay, *p.Root);
    // Escape lands on the choice that costs nothing. No primary button is set, so Enter is not
    // bound to giving the streak up.
    p.SetBackButton(stay);

    auto* popup = p.Root->AddComponent<StreakBreakPopup>();
    popup->_exitMessageText = &exitMessage->gameObject();
    popup->_passMessageText = &passMessage->gameObject();
    popup->_exitButton = &exit->gameObject();
    popup->_continueButton = &pass->gameObject();

    StreakBreakPopupView view;
    view.Root = p.Root;
    view.Popup = popup;
    view.Settle = settle;
    view.Leave = leave;
    return view;
}

}  // namespace App
