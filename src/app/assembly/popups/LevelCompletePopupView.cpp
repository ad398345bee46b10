/*
 * Assembles the level-complete card, whose lower part changes height with the number of moves. The
 * upper rows, from the badge to the difference, have fixed places; the moves and the two buttons
 * are handed to CardFitBehaviour as a stack that starts at kMovesTop. The mode's colours reach the
 * card by two routes: BuildModeFrame for the rim and badge, ModeAccents for the Continue button.
 * LevelCompletePopup is added last, because it takes pointers to the texts, stars, buttons and the
 * fit built before it.
 */
#include "app/assembly/popups/LevelCompletePopupView.h"

#include <map>

#include "app/assembly/BuildContext.h"
#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/popups/ModeAccents.h"
#include "app/assembly/popups/ResultStars.h"
#include "app/assembly/popups/ShareCornerButton.h"
#include "hints/SolutionDisplayElementBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "rewards/CardFitBehaviour.h"
#include "rewards/LevelCompletePopup.h"
#include "rewards/NextPuzzleButton.h"
#include "rewards/ResultPopupFrameModeSwitchBehaviour.h"
#include "rewards/ShareResultButton.h"
#include "rewards/TryAgainButton_LevelComplete.h"
#include "screens/PanelBehaviour.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;

// Everything below the badge, which sits inside the card: overhanging its
// edge it would cover only part of the target card behind the dimming.
constexpr float kBelowBadge = 90.0f;
// The player's moves, under the difference: a caption and a row per move
// (six numbers make at most five). The card fits them and the buttons under
// them at every showing; it is built for the most.
constexpr float kMovesTop = 770.0f + kBelowBadge;
// These heights and gaps serve twice, in kCardHeight and in the rows given to CardFitBehaviour, so
// change them here and not at one of the uses. With five rows the sum is 860 + 56 + 270 + 70 + 30
// + 70 = 1356, plus the height of two wide buttons.
constexpr float kMovesCaption = 56.0f;
constexpr float kMoveRow = 54.0f;
constexpr int kMoveRows = 5;
constexpr float kAboveButtons = 70.0f;
constexpr float kBetweenButtons = 30.0f;
constexpr float kBelowButtons = 70.0f;
constexpr float kCardHeight = kMovesTop + kMovesCaption + kMoveRow * kMoveRows + kAboveButtons +
                              2.0f * Layout::WideButtonSize.y + kBetweenButtons + kBelowButtons;

// The rim and the round badge at the card's top carry the mode's accent; the
// badge's sign tells Classic from the challenge modes.
void BuildModeFrame(GameObject& card) {
    // Two switchers share one colour table, which keeps rim and badge in the same accent. The one
    // on the rim is the challenge variant and also holds the two badge icons; the one on the badge
    // has just its fill to colour. A new game mode needs an entry in the table.
    GameObject* frameObject = Kit::Filled(card, "Frame");
    auto* frameImage =
        frameObject->AddComponent<Platform::Image>(Sprite::RoundedRectOutline(Layout::CardRadius, 10.0f));
    // The rim has to follow the card's shape, which is not square, so its aspect is not kept. It
    // also covers the whole card, and as mere decoration it must not catch presses.
    frameImage->SetPreserveAspect(false);
    frameImage->SetRaycastTarget(false);
    GameObject* badge = Kit::Placed(card, "Badge", {0.5f, 0.0f}, {0.0f, 110.0f}, {150.0f, 150.0f});
    auto* badgeImage = badge->AddComponent<Platform::Image>(Sprite::Circle());
    badgeImage->SetRaycastTarget(false);
    // Both icons are built at the badge's centre, one over the other; the rim's switcher gets them
    // as a pair to choose from.
    Platform::Image* normalIcon = Kit::Icon(*badge, "ClassicIcon", IconId::Check, {0.5f, 0.5f}, {0.0f, 0.0f},
                                            84.0f, PaletteToken::InkOnAccent);
    Platform::Image* challengeIcon = Kit::Icon(*badge, "ChallengeIcon", IconId::Flame, {0.5f, 0.5f},
                                               {0.0f, 0.0f}, 84.0f, PaletteToken::InkOnAccent);
    // Each mode's own accent, the board's, in the current look.
    const std::map<GameMode, Game::Behaviours::ThemeColorData> modeColors = {
        {GameMode::Classic, Palette::Colors(PaletteToken::AccentClassic)},
        {GameMode::Moves, Palette::Colors(PaletteToken::AccentMoves)},
        {GameMode::Countdown, Palette::Colors(PaletteToken::AccentCountdown)}};
    auto* frame = frameObject->AddComponent<ResultPopupFrameModeSwitch_Challenge>();
    frame->_frame = frameImage;
    frame->_modeColors = modeColors;
    frame->_normalModeIcon = &normalIcon->gameObject();
    frame->_challengeModeIcon = &challengeIcon->gameObject();
    auto* badgeFill = badge->AddComponent<ResultPopupFrameModeSwitchBehaviour>();
    badgeFill->_frame = badgeImage;
    badgeFill->_modeColors = modeColors;
}

// "Your moves": the moves of the level just played, earliest first.
SolutionDisplayElementBehaviour* BuildMoves(GameObject& card) {
    // The list is built for five rows but starts without any. SolutionDisplayElementBehaviour gets
    // the container, a row to use as template, the row height and the caption, and its level input
    // is connected later through the view.
    Platform::Text* caption =
        Kit::TextRow(card, "MovesCaption", kMovesTop, kMovesCaption, "Your moves", Kit::Caption());
    GameObject* list = Kit::Row(card, "MovesList", kMovesTop + kMovesCaption,
                                {Layout::CardContentWidth, kMoveRow * kMoveRows});
    // The template row hangs under an inactive parent, so it stays out of sight while its own
    // active flag remains on.
    GameObject* shelf = Kit::Child(card, "MoveTemplates");
    shelf->SetActive(false);
    GameObject* row = Kit::Placed(*shelf, "MoveRow", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kMoveRow});
    Kit::Label(*row, "", Kit::Strong(44.0f));
    auto* moves = list->AddComponent<SolutionDisplayElementBehaviour>();
    moves->_container = list;
    moves->_textTemplate = row;
    // The same height is given to the card fit as the height per child; if the two differed, the
    // rows and the space kept for them would drift apart.
    moves->_rowHeight = kMoveRow;
    moves->_caption = caption;
    return moves;
}

}  // namespace

LevelCompletePopupView LevelCompletePopupView::Build(GameObject& layer, const BuildContext& context) {
    const Kit::PopupFrame p =
        Kit::PopupFrame::Build(layer, {.id = "LevelCompletePopup", .cardHeight = kCardHeight});
    GameObject& card = *p.Card;
    BuildModeFrame(card);

    Kit::TextRow(card, "Title", Layout::CardTitleTop + kBelowBadge, Layout::CardTitleHeight, "Level complete",
                 Kit::Title());
    // With the shift of 90 for the badge the fixed rows run: stars 340 to 468, score 510 to 680,
    // target 700 to 770, difference 770 to 840. The moves begin at 860, so a taller row here also
    // means raising kMovesTop.
    StarDisplayBehaviour* stars = BuildResultStars(card, 250.0f + kBelowBadge, context);
    Platform::Text* score = Kit::TextRow(card, "YourScore", 420.0f + kBelowBadge, 170.0f, "0",
                                         {.size = 150.0f, .bold = true, .wrap = true});
    Platform::Text* target =
        Kit::TextRow(card, "Target", 610.0f + kBelowBadge, 70.0f, "Target: 0", Kit::Body());
    Platform::Text* difference =
        Kit::TextRow(card, "Difference", 680.0f + kBelowBadge, 70.0f, "Difference: 0", Kit::Body());

    SolutionDisplayElementBehaviour* moves = BuildMoves(card);

    Game::Behaviours::ShareResultButton* share = BuildShareCornerButton(card);

    // The top of 0 is no real position: the button's place follows from the card fit, as does that
    // of the retry below.
    Platform::Button* nextButton =
        Kit::WideButton(card, "NextPuzzleButton", 0.0f, "Continue", Kit::ButtonKind::Primary);
    auto* next = nextButton->gameObject().AddComponent<NextPuzzleButton>();
    next->_nextPuzzleButton = nextButton;
    next->_popup = p.Root;
    p.SetPrimary(nextButton);
    ModeAccents(card, {nextButton->TargetGraphic()});

    // Only a near miss offers it, under Continue.
    Platform::Button* retryButton =
        Kit::WideButton(card, "LevelCompleteTryAgainButton", 0.0f, "", Kit::ButtonKind::Plain);
    GameObject* retryObject = &retryButton->gameObject();
    retryObject->SetActive(false);
    // The two looks fill the same button, one with a plain caption and one with a key beside it.
    // The retry component holds both containers and the key icon, which is why the button has no
    // caption of its own.
    GameObject* classicLook = Kit::Filled(*retryObject, "ClassicLook");
    Kit::Label(*classicLook, "Try again", Kit::Strong(Layout::ButtonText));
    const Kit::IconCaptionParts challengeLook = Kit::IconCaption(
        *retryObject, "ChallengeLook", IconId::Key, PaletteToken::Ink, "Try again", PaletteToken::Ink);
    auto* retry = retryObject->AddComponent<TryAgainButton_LevelComplete>();
    retry->_button = retryButton;
    // Despite the field's name, this is the level-complete popup that the retry belongs to.
    retry->_failPopup = p.Root;
    retry->_classicModeTryAgainContainer = classicLook;
    retry->_challengeModeTryAgainContainer = challengeLook.Root;
    retry->_keyElement = &challengeLook.Icon->gameObject();

    // The rows are listed from top to bottom, and their order is the order on the card. The list
    // of moves has a height per child because its length varies, while the others are fixed. For
    // three moves, caption and list take 56 + 3 * 54 = 218, so Continue belongs at 860 + 218 + 70
    // = 1148; for five moves it belongs at 1256.
    auto* fit = card.AddComponent<CardFitBehaviour>();
    fit->_card = &card;
    fit->_top = kMovesTop;
    fit->_bottomMargin = kBelowButtons;
    fit->_rows = {
        {.object = card.FindChild("MovesCaption"), .height = kMovesCaption},
        {.object = &moves->gameObject(), .childHeight = kMoveRow},
        {.object = &nextButton->gameObject(), .gapAbove = kAboveButtons, .height = Layout::WideButtonSize.y},
        {.object = retryObject, .gapAbove = kBetweenButtons, .height = Layout::WideButtonSize.y}};
    // Needs the finished rows, and gives the buttons built at 0 their places before the first
    // showing.
    fit->Fit();

    auto* popup = p.Root->AddComponent<LevelCompletePopup>();
    popup->_cardFit = fit;
    // Popup and retry component point at the same retry object and key icon, so a change to either
    // is seen by both.
    popup->_keepTryButton = retryObject;
    popup->_keyElement = &challengeLook.Icon->gameObject();
    popup->_targetText = target;
    popup->_yourScoreText = score;
    popup->_diferenceText = difference;
    popup->_starsElement = stars;
    popup->_continueButton = next;
    popup->_popupBehaviour = p.Panel;

    LevelCompletePopupView view;
    view.Root = p.Root;
    view.Popup = popup;
    view.Stars = stars;
    view.Moves = moves;
    view.Share = share;
    return view;
}

}  // namespace App
