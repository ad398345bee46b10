/*
 * Builds the offline notice and lets other buttons be tied to it. Build lays out the card with a
 * way to the network settings and an OK button, and returns a view holding the popup's root. Guard
 * then uses that root, so it has to be called on a view that Build returned.
 */
#include "app/assembly/support/NoConnectionPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "outreach/GoToSettingsButton.h"
#include "outreach/InternetRequiredButtonBehaviour.h"
#include "platform/ui/Button.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

namespace {

constexpr float kCardHeight = 1000.0f;
// Leaves 40 below the message, which ends at 430 + 130 = 560. The OK button follows one
// ButtonRowPitch further down, so a change here moves both buttons.
constexpr float kSettingsTop = 600.0f;

}  // namespace

NoConnectionPopupView NoConnectionPopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p =
        Kit::PopupFrame::Build(layer, {.id = "NoConnectionPopup", .cardHeight = kCardHeight});
    GameObject& card = *p.Card;
    GameObject* badge = Kit::Placed(card, "Badge", {0.5f, 0.0f}, {0.0f, 190.0f}, {150.0f, 150.0f});
    Kit::AddImage(*badge, Platform::Sprite::Circle(), PaletteToken::SurfaceSunken);
    Kit::Icon(*badge, "Icon", Platform::IconId::Close, {0.5f, 0.5f}, {0.0f, 0.0f}, 80.0f,
              PaletteToken::Danger);
    Kit::TextRow(card, "Title", 310.0f, Layout::CardTitleHeight, "No connection", Kit::Title());
    Kit::TextRow(card, "Message", 430.0f, 130.0f, "This needs the internet. Check your connection.",
                 {.size = Layout::BodyText, .ink = PaletteToken::Muted, .wrap = true});

    Platform::Button* settings = Kit::WideButton(card, "NoConnectionSettingsButton", kSettingsTop,
                                                 "Network settings", Kit::ButtonKind::Secondary);
    auto* goToSettings = settings->gameObject().AddComponent<Game::Behaviours::GoToSettingsButton>();
    goToSettings->_button = settings;
    // The settings button gets no CloseWith, so its component needs the popup's root to close it.
    goToSettings->_popup = p.Root;
    Platform::Button* close =
        Kit::WideButton(card, "NoConnectionCloseButton", kSettingsTop + Layout::ButtonRowPitch, "OK",
                        Kit::ButtonKind::Primary);
    // OK takes all three roles, so Enter dismisses the notice and does not open the network
    // settings.
    p.CloseWith(close);
    p.SetPrimary(close);
    p.SetBackButton(close);

    NoConnectionPopupView view;
    view.Root = p.Root;
    view.SettingsButton = settings;
    view.CloseButton = close;
    return view;
}

// A null button is skipped, so the wiring can pass one that was not built. The guard is added
// beside whatever the button already carries and does not look for an earlier guard, so call this
// once per button.
void NoConnectionPopupView::Guard(Platform::Button* button) const {
    if (!button) return;
    auto* guard = button->gameObject().AddComponent<Game::Behaviours::InternetRequiredButtonBehaviour>();
    guard->_button = button;
    guard->_noConnectionPopup = Root;
}

}  // namespace App
