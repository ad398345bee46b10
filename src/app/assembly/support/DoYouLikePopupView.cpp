/*
 * Builds the card that asks whether the player enjoys the game and connects it to the component
 * that handles the answer. PopupFrame supplies the root, card, panel and animation, and Build adds
 * the stars, texts and two buttons. The buttons, panel and animation then go both to the question
 * component and, in part, to the returned view for later wiring.
 */
#include "app/assembly/support/DoYouLikePopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "config/Config.h"
#include "outreach/DoYouLikePopupBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "screens/PanelBehaviour.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

namespace {

constexpr float kCardHeight = 1000.0f;
// The message row ends at 430 + 130 = 560, which leaves 40 above this button. The second button
// starts one ButtonRowPitch lower and must still fit inside kCardHeight.
constexpr float kYesTop = 600.0f;
// As many as a perfect level gives.
constexpr int kGameStars = Game::Models::Config::LevelMaxStarCount;

}  // namespace

DoYouLikePopupView DoYouLikePopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p =
        Kit::PopupFrame::Build(layer, {.id = "DoYouLikePopup", .cardHeight = kCardHeight});
    GameObject& card = *p.Card;
    for (Platform::Image* star :
         Kit::StarRow(*Kit::Row(card, "Stars", 130.0f, {600.0f, 150.0f}), kGameStars, 120.0f, 145.0f))
        Kit::Paint(*star, PaletteToken::Gold);
    Kit::TextRow(card, "Title", 310.0f, Layout::CardTitleHeight, "Enjoying Numora?", Kit::Title());
    Kit::TextRow(card, "Message", 430.0f, 130.0f, "A rating in the store helps others find it.",
                 {.size = Layout::BodyText, .ink = PaletteToken::Muted, .wrap = true});
    Platform::Button* yes =
        Kit::WideButton(card, "DoYouLikeYesButton", kYesTop, "Yes, I do", Kit::ButtonKind::Primary);
    Platform::Button* no = Kit::WideButton(card, "DoYouLikeNoButton", kYesTop + Layout::ButtonRowPitch,
                                           "Not really", Kit::ButtonKind::Secondary);
    p.SetPrimary(yes);
    // CloseWith is not called for either button: the question receives both of them, along with
    // the panel and its animation.
    p.SetBackButton(no);

    // A separate child of the layer, because a component on p.Root would go inactive together with
    // the popup.
    auto* question =
        Kit::Child(layer, "DoYouLikeQuestion")->AddComponent<Game::Behaviours::DoYouLikePopupBehaviour>();
    question->_popup = p.Panel;
    question->_yesButton = yes;
    question->_noButton = no;
    question->_popupAnimation = p.Animation;

    DoYouLikePopupView view;
    view.Root = p.Root;
    view.YesButton = yes;
    view.NoButton = no;
    view.Question = question;
    return view;
}

}  // namespace App
