/*
 * Assembles the streak reward card together with the coin flight that starts from it. The card's
 * rows and button are children of the popup, whereas the flight's object hangs on the layer beside
 * it. StreakGiftPopup ties the two together: it holds the labels, the button, the panel, the
 * animator and the sound for the coins' arrival. The animator also leaves through the view, since
 * its target is not set here.
 */
#include "app/assembly/popups/StreakGiftPopupView.h"

#include "app/assembly/BuildContext.h"
#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/popups/ModeAccents.h"
#include "platform/audio/SynthClips.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/AudioCue.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "progress/streaks/StreakGiftPopup.h"
#include "screens/PanelBehaviour.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;

StreakGiftPopupView StreakGiftPopupView::Build(GameObject& layer, const BuildContext& context) {
    // Named because the flight's start is worked out from them. The coin row is 120 high, so its
    // middle lies at 600 + 60 = 660 from the card's top; less half the card's height, 500, that is
    // 160 below the centre. Moving the row moves the start with it, but a new row height also
    // needs the 60 changed.
    constexpr float kHeight = 1000.0f;
    constexpr float kCoinRowTop = 600.0f;
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "StreakGiftPopup", .cardHeight = kHeight});
    GameObject& card = *p.Card;
    Kit::Icon(card, "Flame", IconId::Flame, {0.5f, 0.0f}, {0.0f, 160.0f}, 180.0f,
              PaletteToken::AccentCountdown);
    Platform::Text* count =
        Kit::TextRow(card, "StreakCount", 260.0f, 160.0f, "0", {.size = 140.0f, .bold = true, .wrap = true});
    Platform::Text* message =
        Kit::TextRow(card, "Message", 440.0f, 130.0f, "$Count perfect levels in a row!", Kit::Body(52.0f));
    GameObject* coinRow = Kit::Row(card, "CoinRow", kCoinRowTop, {400.0f, 120.0f});
    Kit::Icon(*coinRow, "Coin", IconId::Coin, {0.5f, 0.5f}, {-70.0f, 0.0f}, 96.0f, PaletteToken::Gold);
    Platform::Text* amount =
        Kit::Label(*Kit::Placed(*coinRow, "Amount", {0.5f, 0.5f}, {60.0f, 0.0f}, {160.0f, 100.0f}), "+0",
                   Kit::Strong(64.0f));
    Platform::Button* button =
        Kit::WideButton(card, "StreakGiftContinueButton", 790.0f, "Collect", Kit::ButtonKind::Primary);
    p.SetPrimary(button);
    ModeAccents(card, {button->TargetGraphic()});

    // The coins fly from the coin row, from outside the popup so they keep
    // flying after it closes.
    GameObject* coins = Kit::Placed(layer, "StreakGiftCoins", {0.5f, 0.5f},
                                    {0.0f, kCoinRowTop + 60.0f - kHeight / 2.0f}, {10.0f, 10.0f});
    // The flying coin is 64 wide, against 96 for the one in the row.
    GameObject* coinTemplate = Kit::Placed(*coins, "Coin", {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    auto* coinImage = coinTemplate->AddComponent<Platform::Image>(Sprite::FromIcon(IconId::Coin));
    // Reads the light look's gold as a fixed colour, so the flying coins do not depend on the look
    // in use.
    coinImage->SetColor(Palette::Get(PaletteToken::Gold, ThemeMode::Light));
    coinImage->SetRaycastTarget(false);
    // The template is a pattern for the particles and must not show as a coin itself.
    coinTemplate->SetActive(false);
    auto* animator = coins->AddComponent<MovingParticleAnimator>();
    animator->SetParticleTemplate(coinTemplate);

    auto* popup = p.Root->AddComponent<StreakGiftPopup>();
    popup->_streakCountText = count;
    popup->_coinCountText = amount;
    popup->_messageText = message;
    popup->_popupBehaviuor = p.Panel;
    popup->_button = button;
    popup->_coinParticle = animator;
    popup->_arriveSound = AudioCue{context.Audio, Platform::ClipId::Coin};

    StreakGiftPopupView view;
    view.Root = p.Root;
    view.Popup = popup;
    view.CoinFlight = animator;
    return view;
}

}  // namespace App
