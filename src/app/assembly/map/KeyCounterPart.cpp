/*
 * Builds the key counter at the right end of the chapter row and the minus-one badge to its left.
 * Both hang directly from the card, so hiding the counter's root does not hide the badge. The root
 * and the badge's animation are returned for the caller to drive.
 */
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/map/ProgressPanelParts.h"
#include "platform/ui/Graphic.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "rewards/CurrencyElementBehaviour.h"

namespace App::ProgressPanelParts {

using Game::Behaviours::ActivationAnimationBehaviour;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;

KeyCounter BuildKeyCounter(GameObject& card) {
    constexpr Platform::Vector2 kPill{200.0f, 84.0f};
    constexpr float kCentreY = kBodyTop + kChapterRowHeight / 2.0f;
    // Puts the pill's right edge on the card's padding: the centre is half of 200 further in.
    constexpr float kPillCentreX = kCardWidth - kPadding - kPill.x / 2.0f;
    KeyCounter parts;
    Kit::CounterPillParts pill =
        Kit::CounterPill(card, "KeyCounter", {0.0f, 0.0f}, {kPillCentreX, kCentreY}, kPill,
                         {.icon = IconId::Key,
                          .iconInk = PaletteToken::Gold,
                          .iconName = "KeyIcon",
                          .textName = "KeyCount",
                          .textSize = 44.0f,
                          .fill = PaletteToken::SurfaceSunken});
    // Counts down with the Key a replay spends.
    auto* count = pill.Text->gameObject().AddComponent<Game::Behaviours::CurrencyElementBehaviour>();
    count->_text = pill.Text;
    // Selects the keys; the coin counter in the level's top bar leaves this field at its default.
    count->_currencyStatKey = "KeyBooster";
    parts.Root = pill.Root;

    // A red badge beside the counter, so it reads apart from the chapter's name.
    constexpr float kBadge = 84.0f;
    // The badge's centre is half its own width and the gap away from the pill's left edge, so the
    // space between the two is exactly the gap.
    GameObject* minus = Kit::Placed(
        card, "KeyMinusOne", {0.0f, 0.0f},
        {kPillCentreX - kPill.x / 2.0f - Game::Presentation::Layout::Gap - kBadge / 2.0f, kCentreY},
        {kBadge, kBadge});
    Kit::AddImage(*minus, Platform::Sprite::Circle(), PaletteToken::Danger);
    // The escape takes four hex digits, 2212, which is the true minus sign; the last 1 is the
    // figure after it.
    Kit::Label(*Kit::Filled(*minus, "Text", 8.0f, 0.0f, 8.0f, 0.0f), "\u22121",
               Kit::Strong(40.0f, PaletteToken::InkOnAccent));
    parts.MinusOne = minus->AddComponent<ActivationAnimationBehaviour>();
    // Real time: the map stops the game while it is open.
    parts.MinusOne->SetIgnoreTimescale(true);
    parts.MinusOne->SetAnimationDuration(0.3f);
    // Switched off once it is set up, so the badge stays out of sight until it is activated.
    minus->SetActive(false);
    return parts;
}

}  // namespace App::ProgressPanelParts
