/*
 * Assembles one fail card that serves all three game modes. Helpers build the retries and the coin
 * row, then Build stacks alternatives in the same places: three titles, two retries, and a message
 * with the video retry. FailPopup receives the titles and the two ordinary retries as a list per
 * mode, while the message and the video retry leave through the view for the caller to choose
 * between. The lists hold objects, not texts or buttons, so each alternative is switched as a
 * whole.
 */
#include "app/assembly/popups/FailPopupView.h"

#include <string>

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/popups/ModeAccents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "rewards/CurrencyElementBehaviour.h"
#include "rewards/FailPopup.h"
#include "rewards/NoThanksButtonBehaviour.h"
#include "rewards/TryAgainButton.h"
#include "rewards/TryAgainButton_Key.h"
#include "rewards/TryAgainButton_Rewarded.h"
#include "screens/PanelBehaviour.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;

// The Keys held, on a badge at the Key retry's end.
void KeyCount(GameObject& button) {
    // The offset places the badge's centre: 84 / 2 + 33 = 75 in from the button's right edge,
    // which leaves a gap of 33 between the badge and that edge.
    constexpr float kBadge = 84.0f;
    GameObject* badge =
        Kit::Placed(button, "KeyCount", {1.0f, 0.5f}, {-kBadge / 2.0f - 33.0f, 0.0f}, {kBadge, kBadge});
    Kit::AddImage(*badge, Platform::Sprite::Circle(), PaletteToken::InkOnAccent);
    Platform::Text* count = Kit::Label(*Kit::Filled(*badge, "KeyCountText", 8.0f, 8.0f, 8.0f, 8.0f), "0",
                                       Kit::Strong(42.0f, PaletteToken::Ink));
    auto* counter = count->gameObject().AddComponent<CurrencyElementBehaviour>();
    counter->_text = count;
    counter->_currencyStatKey = "KeyBooster";
}

// Works for a Retry component that has `_button` and `_failPopup`. The object is switched off
// before the component is added, so both fields are filled in while the button is still hidden;
// showing it is left to whoever picks the mode. With `key` the button's own caption stays empty,
// because the icon and caption laid over it carry the words.
template <class Retry>
Platform::Button* RetryButton(GameObject& card, const std::string& name, float top, GameObject& popup,
                              bool key) {
    Platform::Button* button =
        Kit::WideButton(card, name, top, key ? "" : "Try again", Kit::ButtonKind::Primary);
    GameObject* object = &button->gameObject();
    object->SetActive(false);
    if (key) {
        Kit::IconCaption(*object, "Look", IconId::Key, PaletteToken::InkOnAccent, "Try again",
                         PaletteToken::InkOnAccent);
        KeyCount(*object);
    }
    auto* retry = object->AddComponent<Retry>();
    retry->_button = button;
    retry->_failPopup = &popup;
    return button;
}

// The retry for a video: its caption is longer than the others, so the icon
// sits further out.
Platform::Button* RewardedRetryButton(GameObject& card, float top, GameObject& popup,
                                      Platform::Image** iconOut) {
    // The button gets no caption of its own, as the "Look" child draws both icon and text.
    // Measured from the centre, the icon covers -272 to -200 and the caption box -184 to 256, so
    // 16 remain between them. A longer caption needs both offsets changed together. `iconOut` is
    // written without a check and must not be null.
    Platform::Button* button =
        Kit::WideButton(card, "RewardedTryAgainButton", top, "", Kit::ButtonKind::Secondary);
    GameObject* object = &button->gameObject();
    object->SetActive(false);
    GameObject* look = Kit::Filled(*object, "Look");
    Platform::Image* icon = Kit::Icon(*look, "Icon", IconId::Play, {0.5f, 0.5f}, {-236.0f, 0.0f}, 72.0f,
                                      PaletteToken::AccentClassic);
    Kit::Label(*Kit::Placed(*look, "Caption", {0.5f, 0.5f}, {36.0f, 0.0f}, {440.0f, 100.0f}), "Watch & retry",
               Kit::Strong(Layout::ButtonText));
    auto* retry = object->AddComponent<TryAgainButton_Rewarded>();
    retry->_button = button;
    retry->_failPopup = &popup;
    *iconOut = icon;
    return button;
}

// The coin the failure pays, "+1".
Platform::Text* CoinRow(GameObject& card, float top, GameObject** rowOut) {
    // Coin and amount sit side by side around the row's centre: the coin covers -118 to -22, the
    // amount box -20 to 140. The row itself goes out through `rowOut`, so that the popup can hold
    // coin and amount as one container.
    GameObject* row = Kit::Row(card, "CoinRow", top, {400.0f, 120.0f});
    Kit::Icon(*row, "Coin", IconId::Coin, {0.5f, 0.5f}, {-70.0f, 0.0f}, 96.0f, PaletteToken::Gold);
    *rowOut = row;
    return Kit::Label(*Kit::Placed(*row, "Amount", {0.5f, 0.5f}, {60.0f, 0.0f}, {160.0f, 100.0f}), "+1",
                      Kit::Strong(64.0f));
}

}  // namespace

FailPopupView FailPopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "FailPopup", .cardHeight = 1000.0f});
    GameObject& card = *p.Card;
    // Puts each title in the same place, so no more than one may show at a time. It returns the
    // object, which is what the mode lists take.
    auto title = [&card](const char* name, const char* text) {
        return &Kit::TextRow(card, name, Layout::CardTitleTop, Layout::CardTitleHeight, text, Kit::Title())
                    ->gameObject();
    };
    GameObject* classicTitle = title("ClassicTitle", "Level failed");
    GameObject* movesTitle = title("MovesTitle", "Out of moves");
    GameObject* countdownTitle = title("CountdownTitle", "Time's up");

    GameObject* coinRow = nullptr;
    Platform::Text* coinText = CoinRow(card, 270.0f, &coinRow);
    Platform::Text* message =
        Kit::TextRow(card, "Message", 420.0f, 130.0f, "Try this level again, or move on to the next one.",
                     {.size = 48.0f, .ink = PaletteToken::Muted, .wrap = true});
    Platform::Image* videoIcon = nullptr;
    // Shares the top of 420 with the message, so the two must not show together. It is in none of
    // the mode lists below, and whoever shows it has to hide the message.
    Platform::Button* rewardedRetry = RewardedRetryButton(card, 420.0f, *p.Root, &videoIcon);

    // Both retries start at 610, as a mode uses one or the other.
    Platform::Button* freeRetry = RetryButton<TryAgainButton>(card, "TryAgainButton", 610.0f, *p.Root, false);
    Platform::Button* keyRetry =
        RetryButton<TryAgainButton_Key>(card, "KeyTryAgainButton", 610.0f, *p.Root, true);

    Platform::Button* giveUpButton =
        Kit::WideButton(card, "NoThanksButton", 790.0f, "No thanks", Kit::ButtonKind::Secondary);
    auto* giveUp = giveUpButton->gameObject().AddComponent<NoThanksButtonBehaviour>();
    giveUp->_button = giveUpButton;
    giveUp->_failPopup = p.Root;
    // Backing out of the popup gives up, the one way out that costs nothing.
    p.SetBackButton(giveUpButton);
    // The video button is listed by its icon, not its face: the icon is the part painted with an
    // accent. Being hidden does not keep the retries out of the list, since their graphics already
    // exist.
    ModeAccents(card, {freeRetry->TargetGraphic(), keyRetry->TargetGraphic(), videoIcon});

    auto* popup = p.Root->AddComponent<FailPopup>();
    // Moves and Countdown share the Key retry. Hiding the items of one of them therefore hides the
    // other's button too, so a switch must hide the old mode before it shows the new one.
    popup->_modeObjects[GameMode::Classic].Items = {classicTitle, &freeRetry->gameObject()};
    popup->_modeObjects[GameMode::Moves].Items = {movesTitle, &keyRetry->gameObject()};
    popup->_modeObjects[GameMode::Countdown].Items = {countdownTitle, &keyRetry->gameObject()};
    popup->_coinContainer = coinRow;
    popup->_coinText = coinText;
    popup->_popupBehaviour = p.Panel;
    // Comes after the three lists are filled. The retries were built hidden, but the three titles
    // were not, and they lie on top of each other.
    popup->ClearModes();

    FailPopupView view;
    view.Root = p.Root;
    view.Popup = popup;
    view.GiveUp = giveUp;
    view.RewardedRetry = &rewardedRetry->gameObject();
    view.Message = &message->gameObject();
    return view;
}

}  // namespace App
