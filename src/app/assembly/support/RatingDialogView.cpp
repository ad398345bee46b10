/*
 * Builds the star rating dialog and the separate thank-you note that follows it. Both lay out
 * kStarCount stars symmetrically around the middle of a row, and both fill a list on their
 * component in star order, so position i in either list belongs to star i + 1. Build creates the
 * note last and hands it to the dialog component, which is the link between the two; the returned
 * view exposes the dialog but not the note.
 */
#include "app/assembly/support/RatingDialogView.h"

#include <string>

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "outreach/RatingDialogBehaviour.h"
#include "platform/ui/Button.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

namespace {

constexpr float kCardHeight = 860.0f;
constexpr int kStarCount = 5;
constexpr float kStarSize = 136.0f;
// Must stay above kStarSize or neighbouring buttons overlap: 152 - 136 leaves a gap of 16. The 96
// glyph sits inside the button with 20 to spare on each side.
constexpr float kStarPitch = 152.0f;
constexpr float kStarGlyphSize = 96.0f;

// "Thank you!" with the stars given, for a moment after a rating.
Game::Behaviours::RatingThanksBehaviour* BuildThanks(GameObject& layer) {
    constexpr float kThanksStar = 72.0f;
    constexpr float kThanksPitch = 84.0f;
    // The note is a child of the layer and not of the dialog, so it can stay visible once the
    // dialog's root is inactive. It starts hidden.
    GameObject* note = Kit::Placed(layer, "RatingThanks", {0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 300.0f});
    note->SetActive(false);
    // A rim keeps the card apart from the white tiles behind it.
    Kit::Surface(*note, PaletteToken::Outline, 64.0f)->SetRaycastTarget(false);
    // The inset of 6 leaves a rim of that width showing. The radius is 64 - 6 = 58, so the inner
    // corners run parallel to the outer ones; change the three numbers together.
    Kit::Surface(*Kit::Filled(*note, "Face", 6.0f, 6.0f, 6.0f, 6.0f), PaletteToken::Surface, 58.0f)
        ->SetRaycastTarget(false);
    Kit::TextRow(*note, "ThanksText", 40.0f, 100.0f, "Thank you for rating Numora!", Kit::Strong(52.0f));
    GameObject* row = Kit::Row(*note, "ThanksStars", 170.0f, {kThanksPitch * kStarCount, kThanksStar});
    auto* thanks = note->AddComponent<Game::Behaviours::RatingThanksBehaviour>();
    for (int i = 0; i < kStarCount; ++i) {
        // Centres the row on 0: with five stars the offsets are -168, -84, 0, 84 and 168. Dividing
        // by 2.0f and not 2 keeps an even count centred too, as four stars would need a middle of
        // 1.5.
        const Platform::Vector2 at{kThanksPitch * (static_cast<float>(i) - (kStarCount - 1) / 2.0f), 0.0f};
        // Lit stars cover their outline with a filled star: the shape tells them apart, not the colour.
        Kit::AddImage(
            *Kit::Placed(*row, "Unlit" + std::to_string(i + 1), {0.5f, 0.5f}, at, {kThanksStar, kThanksStar}),
            Kit::UnlitStarShape(kThanksStar), PaletteToken::Muted);
        // Placed at the same spot as the unlit star and added after it, so that it lies on top.
        GameObject* lit =
            Kit::Placed(*row, "Lit" + std::to_string(i + 1), {0.5f, 0.5f}, at, {kThanksStar, kThanksStar});
        Kit::AddImage(*lit, Platform::Sprite::StarShape(), PaletteToken::Gold);
        thanks->_litStars.emplace_back(lit);
    }
    return thanks;
}

}  // namespace

RatingDialogView RatingDialogView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(
        layer, {.id = "RatingDialog", .cardHeight = kCardHeight, .title = "Rate Numora"});
    GameObject& card = *p.Card;
    Kit::TextRow(card, "Message", 240.0f, 130.0f, "How many stars would you give it?",
                 {.size = Layout::BodyText, .ink = PaletteToken::Muted, .wrap = true});
    auto* dialog = p.Root->AddComponent<Game::Behaviours::RatingDialogBehaviour>();
    GameObject* row = Kit::Row(card, "Stars", 420.0f, {kStarPitch * kStarCount, kStarSize});
    for (int i = 0; i < kStarCount; ++i) {
        // The same centring as in the note, here from -304 to 304. The outer buttons reach 304 +
        // 68 = 372, within the row's half width of 380.
        const float x = kStarPitch * (static_cast<float>(i) - (kStarCount - 1) / 2.0f);
        GameObject* star = Kit::Placed(*row, "RatingStar" + std::to_string(i + 1), {0.5f, 0.5f}, {x, 0.0f},
                                       {kStarSize, kStarSize});
        // The buttons are appended from left to right, so the list order has to match the numbers
        // in the star names.
        dialog->_starButtons.emplace_back(
            Kit::MakeButton(*star, Platform::Sprite::Circle(), PaletteToken::SurfaceSunken));
        // Unlit: the player gives the stars, none is given for them.
        Kit::AddImage(
            *Kit::Placed(*star, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {kStarGlyphSize, kStarGlyphSize}),
            Kit::UnlitStarShape(kStarGlyphSize), PaletteToken::Muted);
    }
    Platform::Button* notNow =
        Kit::WideButton(card, "RatingNotNowButton", 640.0f, "Not now", Kit::ButtonKind::Secondary);
    // Only the back button is set. With no SetPrimary call, no star or button is preselected for
    // Enter here.
    p.SetBackButton(notNow);
    dialog->_notNowButton = notNow;
    dialog->_animation = p.Animation;
    dialog->_thanks = BuildThanks(layer);

    RatingDialogView view;
    view.Root = p.Root;
    view.Dialog = dialog;
    return view;
}

}  // namespace App
