/*
 * Builds the popup that ends a shared level as one card with two exclusive groups, one for a
 * result and one for a failure. The title and the way back belong to the card itself, so they
 * remain whichever group is showing. The popup component on the root receives both groups and the
 * widgets it has to fill or listen to, and the returned view exposes the parts that still need
 * wiring.
 */
#include "app/assembly/shared/SharedLevelEndPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/popups/ResultStars.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "rewards/ShareResultButton.h"
#include "rewards/SharedLevelEndPopup.h"
#include "screens/PanelBehaviour.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

constexpr float kCardHeight = 1100.0f;
// Share and "Try again" both use this top. They can, because each sits in its own group and the
// groups are not meant to show together.
constexpr float kFirstButtonTop = 740.0f;
constexpr float kBackTop = 920.0f;

}  // namespace

SharedLevelEndPopupView SharedLevelEndPopupView::Build(GameObject& layer, const BuildContext& context) {
    const Kit::PopupFrame p =
        Kit::PopupFrame::Build(layer, {.id = "SharedLevelEndPopup", .cardHeight = kCardHeight});
    GameObject& card = *p.Card;
    Platform::Text* title = Kit::TextRow(card, "Title", Layout::CardTitleTop, Layout::CardTitleHeight,
                                         "Level complete", Kit::Title());

    // A full-size container, so the stars, score, difference and share button are shown or hidden
    // with one switch.
    GameObject* result = Kit::Filled(card, "SharedResult");
    StarDisplayBehaviour* stars = BuildResultStars(*result, 250.0f, context);
    Platform::Text* score =
        Kit::TextRow(*result, "YourScore", 410.0f, 170.0f, "0", {.size = 150.0f, .bold = true, .wrap = true});
    Platform::Text* difference =
        Kit::TextRow(*result, "Difference", 600.0f, 70.0f, "Difference: 0", Kit::Body());
    Platform::Button* shareButton =
        Kit::WideButton(*result, "ShareButton", kFirstButtonTop, "Share", Kit::ButtonKind::Secondary);
    auto* share = shareButton->gameObject().AddComponent<ShareResultButton>();
    share->_button = shareButton;

    // Covers the same area as the result group and is switched off at once, so the card starts out
    // in its result state.
    GameObject* failed = Kit::Filled(card, "SharedFailure");
    failed->SetActive(false);
    Kit::TextRow(*failed, "FailMessage", 350.0f, 200.0f, "The target got away this time",
                 {.size = 56.0f, .ink = PaletteToken::Muted, .wrap = true});
    Platform::Button* retry = Kit::WideButton(*failed, "SharedLevelTryAgainButton", kFirstButtonTop,
                                              "Try again", Kit::ButtonKind::Primary);

    // Parented to the card, not to a group, which keeps the way back available after a win and
    // after a failure.
    Platform::Button* back =
        Kit::WideButton(card, "SharedLevelBackButton", kBackTop, "Back to my game", Kit::ButtonKind::Primary);
    // Enter takes the way that costs nothing and leaves nothing behind.
    p.SetPrimary(back);

    auto* popup = p.Root->AddComponent<SharedLevelEndPopup>();
    popup->_titleText = title;
    popup->_resultGroup = result;
    popup->_yourScoreText = score;
    popup->_diferenceText = difference;
    popup->_starsElement = stars;
    popup->_failGroup = failed;
    popup->_tryAgainButton = retry;
    popup->_backButton = back;
    popup->_popupBehaviour = p.Panel;

    SharedLevelEndPopupView view;
    view.Root = p.Root;
    view.Popup = popup;
    view.Stars = stars;
    view.Share = share;
    return view;
}

}  // namespace App
