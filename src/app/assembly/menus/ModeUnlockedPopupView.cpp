/*
 * Builds the popup that announces a newly opened challenge mode, and the two triggers that can
 * raise it. Both triggers share one popup and one title, and each carries its own mode, unlock key
 * and wording, so a single card serves both modes. The popup is built first because the triggers
 * point at its root and title.
 */
#include "app/assembly/menus/ModeUnlockedPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "config/Config.h"
#include "menus/ChallengeModeUnlockedPopupTriggerBehaviour.h"
#include "menus/DelayedElement.h"
#include "platform/ui/Button.h"
#include "record/AppData.h"

namespace App {

namespace {

namespace ConfigKeys = Game::Models::ConfigKeys;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

constexpr float kCardHeight = 860.0f;
constexpr float kCloseDelay = 0.6f;

// Adds one more trigger to the host at each call, so the same object carries several, told apart
// by their fields alone.
ChallengeModeUnlockedPopupTriggerBehaviour* Trigger(GameObject& host, GameObject& popup,
                                                    Platform::Text& title, GameMode mode,
                                                    const char* configKey, const char* text) {
    auto* trigger = host.AddComponent<ChallengeModeUnlockedPopupTriggerBehaviour>();
    trigger->_popupContainer = &popup;
    trigger->_chapterRequirementConfigKey = configKey;
    // The chapter watched is that of entry 0 for every trigger, not that of the mode being opened:
    // progress there is what unlocks the others.
    trigger->_chapterStatKey = Essentials::Controllers::kModeStatKeys[0].Chapter;
    trigger->_modeUnlockText = text;
    trigger->_titleText = &title;
    trigger->_mode = mode;
    return trigger;
}

}  // namespace

ModeUnlockedPopupView ModeUnlockedPopupView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p =
        Kit::PopupFrame::Build(layer, {.id = "ModeUnlockedPopup", .cardHeight = kCardHeight});
    GameObject& card = *p.Card;
    Kit::Icon(card, "Sparkle", Platform::IconId::Sparkle, {0.5f, 0.0f}, {0.0f, 180.0f}, 200.0f,
              PaletteToken::Gold);
    Platform::Text* title = Kit::TextRow(card, "Title", 320.0f, 110.0f, "A new mode is open!",
                                         {.size = 70.0f, .bold = true, .wrap = true});
    Kit::TextRow(card, "Message", 440.0f, 130.0f, "Play it from the main menu: the house at the top.",
                 Kit::Body());

    // One button serves as close, primary and back, so tap and keys leave by the same path.
    Platform::Button* close =
        Kit::WideButton(card, "ModeUnlockedCloseButton", 620.0f, "Got it", Kit::ButtonKind::Primary);
    // Shrinks the card away, then closes the popup (the queue moves on then).
    p.CloseWith(close);
    p.SetPrimary(close);
    p.SetBackButton(close);
    // The delay runs on the card because its target is the button's own object, which could not
    // bring itself back once inactive.
    auto* delayed = card.AddComponent<DelayedElement>();
    delayed->_target = &close->gameObject();
    delayed->_delay = kCloseDelay;

    // Always active, so they see the chapter change during play.
    GameObject* triggers = Kit::Child(layer, "ModeUnlockTriggers");
    ModeUnlockedPopupView view;
    view.Root = p.Root;
    view.Title = title;
    // The title starts with a general text; each trigger holds the wording for its own mode.
    view.MovesTrigger = Trigger(*triggers, *p.Root, *title, GameMode::Moves, ConfigKeys::MoveModeUnlockLevel,
                                "Moves is open!");
    view.CountdownTrigger = Trigger(*triggers, *p.Root, *title, GameMode::Countdown,
                                    ConfigKeys::CountdownModeUnlockLevel, "Countdown is open!");
    return view;
}

}  // namespace App
