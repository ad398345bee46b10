/*
 * Assembles the end-of-level popups as object trees in code and fills in the references their
 * behaviours work with. Popups::Build makes the flow object, then each popup under the same
 * parent. A popup starts from MakePopup, which gives a closed root with a backdrop and a card,
 * gets its rows and buttons from the small helpers, and receives its controller last, when the
 * widgets it points at exist. Wire then hands the finished popups and the board to the flow.
 * Objects stay inactive while their components are added and filled, so that activation does not
 * meet empty fields.
 */
#include "app/assembly/Popups.h"

#include <string>
#include <utility>
#include <vector>

#include "app/assembly/Paint.h"
#include "levels/PassOffsets.h"
#include "platform/audio/SynthClips.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"
#include "platform/render/Icon.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/UiTree.h"
#include "play/FreezeTimeBehaviour.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"
#include "progress/stars/ChapterEndController.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "progress/streaks/StreakBreakButton.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "progress/streaks/StreakGiftPopup.h"
#include "progress/streaks/StreakOverPopup.h"
#include "rewards/FailPopup.h"
#include "rewards/LevelCompletePopup.h"
#include "rewards/LevelEndFlow.h"
#include "rewards/NextPuzzleButton.h"
#include "rewards/NoThanksButtonBehaviour.h"
#include "rewards/PopupButtonBehaviour.h"
#include "rewards/ResultPopupFrameModeSwitchBehaviour.h"
#include "rewards/TryAgainButton.h"
#include "rewards/TryAgainButton_Key.h"
#include "rewards/TryAgainButton_LevelComplete.h"
#include "screens/PanelBehaviour.h"

namespace App {
namespace {

using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::Vector2;
using Platform::UiLayout::Place;

// The width is common to the popups, while the height is passed to MakePopup by each of them to
// suit its rows.
constexpr float kCardWidth = 880.0f;
constexpr float kCardRadius = 56.0f;
constexpr Vector2 kButtonSize{640.0f, 150.0f};
constexpr float kStarSize = 128.0f;
// Measured from one star's centre to the next: 150 less the star's 128 leaves a gap of 22, and
// four pitches make a row 600 wide, well inside the 880 card.
constexpr float kStarPitch = 150.0f;

// Gives a plain colour for fields that store one, such as a mode colour or a star's sprite. Unlike
// Paint it attaches no switcher, so the value is the light one, read once at build time.
Platform::Color Light(PaletteToken token) {
    return Palette::Get(token, ThemeMode::Light);
}

// A child whose top edge sits `top` below the top of the card, centred across.
GameObject* Row(GameObject& card, const std::string& name, float top, Vector2 size, float x = 0.0f) {
    GameObject* row = GameObject::Create(name, &card);
    // Anchor and pivot are both at the top centre, so `top` counts down to the row's upper edge.
    // The stars at 250, being 128 high, thus end at 378, clear of the score row at 420.
    Place(row->transform(), {0.5f, 0.0f}, {x, top}, size, {0.5f, 0.0f});
    return row;
}

// Long text wraps and may also shrink, down to half the requested size: a title asked for at 68
// can go to 34. The text is painted through Paint, so it follows the theme afterwards.
Platform::Text* Label(GameObject& object, std::string text, float size, bool bold, PaletteToken token) {
    auto* label = object.AddComponent<Platform::Text>(std::move(text), size);
    label->SetBold(bold);
    label->SetAlignment(Platform::TextAlign::Center);
    label->SetAutoSize(true, size * 0.5f, size);
    label->SetWrap(true);
    Paint(*label, token);
    return label;
}

// The row is 760 wide, the 880 card less a margin of 60 on each side. The text component is
// returned because a controller often has to keep it.
Platform::Text* TextRow(GameObject& card, const std::string& name, float top, float height, std::string text,
                        float size, bool bold, PaletteToken token) {
    return Label(*Row(card, name, top, {kCardWidth - 120.0f, height}), std::move(text), size, bold, token);
}

// Takes no raycasts, so a tap on the icon reaches the button or row it decorates.
Platform::Image* Icon(GameObject& parent, const std::string& name, IconId icon, Vector2 anchor,
                      Vector2 position, float size, PaletteToken token) {
    GameObject* object = GameObject::Create(name, &parent);
    Place(object->transform(), anchor, position, {size, size});
    auto* image = object->AddComponent<Platform::Image>(Sprite::FromIcon(icon));
    image->SetRaycastTarget(false);
    Paint(*image, token);
    return image;
}

// A wide rounded button with a centred caption; primary ones take the accent.
Platform::Button* ActionButton(GameObject& card, const std::string& name, float top,
                               const std::string& caption, PaletteToken fill, PaletteToken ink) {
    GameObject* object = Row(card, name, top, kButtonSize);
    // The radius is half the button's height, 75 for 150, which rounds the short ends into half
    // circles. Aspect is not preserved, as the shape has to fill the wide rect.
    auto* background = object->AddComponent<Platform::Image>(Sprite::RoundedRect(kButtonSize.y / 2.0f));
    background->SetPreserveAspect(false);
    Paint(*background, fill);
    auto* button = object->AddComponent<Platform::Button>();
    button->SetTargetGraphic(background);
    // An empty caption creates no label at all, which leaves the button free for a caller's own
    // content. Both the level-complete retry and the key retry use this to add their looks
    // afterwards.
    if (!caption.empty()) {
        GameObject* labelObject = GameObject::Create("Caption", object);
        // Margins of 40 at the left and right keep the caption off the rounded ends and leave it
        // 560 of the button's 640.
        Platform::UiLayout::Stretch(labelObject->transform(), 40.0f, 0.0f, 40.0f, 0.0f);
        Label(*labelObject, caption, 56.0f, true, ink);
    }
    return button;
}

Platform::Button* Primary(GameObject& card, const std::string& name, float top, const std::string& caption) {
    return ActionButton(card, name, top, caption, PaletteToken::AccentClassic, PaletteToken::InkOnAccent);
}

// The quiet counterpart of Primary, for the choice that keeps things as they are or declines an
// offer: "No thanks" and "Keep playing".
Platform::Button* Secondary(GameObject& card, const std::string& name, float top,
                            const std::string& caption) {
    return ActionButton(card, name, top, caption, PaletteToken::SurfaceSunken, PaletteToken::Ink);
}

// A caption with an icon before it, centred together inside a button or row.
GameObject* IconCaption(GameObject& parent, const std::string& name, IconId icon, PaletteToken iconToken,
                        const std::string& caption, PaletteToken ink, Platform::Image** iconOut = nullptr) {
    GameObject* group = GameObject::Create(name, &parent);
    Platform::UiLayout::Stretch(group->transform());
    // Icon and caption are placed from the group's middle. The icon covers -186 to -114 and the
    // caption box -110 to 190, so the two stay apart and the pair is centred to within 2 units. A
    // wider icon would run into the text.
    Platform::Image* image = Icon(*group, "Icon", icon, {0.5f, 0.5f}, {-150.0f, 0.0f}, 72.0f, iconToken);
    // Optional output for a caller that has to handle the icon apart from the caption; the
    // level-complete popup needs it for its key element.
    if (iconOut) *iconOut = image;
    GameObject* labelObject = GameObject::Create("Caption", group);
    Place(labelObject->transform(), {0.5f, 0.5f}, {40.0f, 0.0f}, {300.0f, 100.0f});
    Label(*labelObject, caption, 56.0f, true, ink);
    return group;
}

// Root is the object that opens and closes and carries the popup's behaviours; Card is the parent
// for its visible rows. Both point into the object tree.
struct PopupParts {
    GameObject* Root = nullptr;
    GameObject* Card = nullptr;
};

// The full-screen popup object (freezing the game, announcing its id) with
// its dimmed backdrop and a card that pops in on real time.
PopupParts MakePopup(GameObject& parent, const std::string& id, float cardHeight) {
    PopupParts parts;
    parts.Root = GameObject::Create(id, &parent);
    // Closed before any component goes on. Otherwise the freezing and panel behaviours could
    // become active during assembly, with the popup still empty.
    parts.Root->SetActive(false);
    Platform::UiLayout::Stretch(parts.Root->transform());
    // Before the panel: closing thaws the game before the next queued popup opens.
    parts.Root->AddComponent<FreezeTimeBehaviour>();
    // The panel's id is the same string as the object's name. Several builders fetch this
    // component from the root for their controller's _popupBehaviour, so it has to be there before
    // they continue.
    parts.Root->AddComponent<PanelBehaviour>(id);

    GameObject* backdrop = GameObject::Create("Backdrop", parts.Root);
    // Inactive in its own right, not just through the root, because it is handed to the card's
    // animation as its background. It is created before the card and so lies behind it, where it
    // can block input without covering the buttons.
    backdrop->SetActive(false);
    Platform::UiLayout::Stretch(backdrop->transform());
    Paint(*backdrop->AddComponent<Platform::InputBlocker>(), PaletteToken::Scrim);

    parts.Card = GameObject::Create("Card", parts.Root);
    Place(parts.Card->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {kCardWidth, cardHeight});
    auto* surface = parts.Card->AddComponent<Platform::Image>(Sprite::RoundedRect(kCardRadius));
    surface->SetPreserveAspect(false);
    Paint(*surface, PaletteToken::Surface);
    auto* pop = parts.Card->AddComponent<ActivationAnimationBehaviour>();
    pop->SetBackground(backdrop);
    pop->SetIgnoreTimescale(true);  // the popup itself freezes game time
    return parts;
}

// Four stars lit by the distance of a number to the target.
StarDisplayBehaviour* StarRow(GameObject& card, float top, const Popups::Context& context) {
    GameObject* row = Row(card, "Stars", top, {kStarPitch * 4.0f, kStarSize});
    // Off until the level, offsets, sprites and star list are in place, so the display does not
    // activate half filled. The last step switches it on again, though it stays unseen while the
    // popup's root is closed.
    row->SetActive(false);
    auto* stars = row->AddComponent<StarDisplayBehaviour>();
    stars->_level = context.Level;
    stars->_offsets = context.Offsets;
    // Lit and unlit stars share one shape and differ in colour: gold against a translucent grey.
    stars->_activeSprite = ThemeSprite(Sprite::StarShape(), Light(PaletteToken::Gold));
    stars->_inactiveSprite = ThemeSprite(Sprite::StarShape(), Platform::Color{0.54f, 0.56f, 0.6f, 0.35f});
    for (int i = 0; i < 4; ++i) {
        GameObject* star = GameObject::Create("Star" + std::to_string(i), row);
        // Each star is centred in its own cell, 150 wide, counted from the row's left edge: the
        // centres fall at 75, 225, 375 and 525 in the 600 wide row. The list is filled in that
        // order, so index 0 is the leftmost star.
        Place(star->transform(), {0.0f, 0.5f}, {kStarPitch * (static_cast<float>(i) + 0.5f), 0.0f},
              {kStarSize, kStarSize});
        auto* image = star->AddComponent<Platform::Image>(Sprite::StarShape());
        image->SetRaycastTarget(false);
        stars->_stars.emplace_back(image);
    }
    // Sets a starting look for the case where no distance is known yet. It comes after the loop
    // because the stars and both sprites must already be there.
    stars->UpdateStars(StarLightingBehaviour::kNoDistance);
    row->SetActive(true);
    return stars;
}

// Serves Classic and the challenge modes with one card. The rim, the badge and the retry button
// are built with what both looks need, and their behaviours receive both sets to choose from. The
// popup component is added at the end, when the texts, stars and buttons it refers to exist.
LevelCompletePopup* BuildLevelComplete(GameObject& parent, const Popups::Context& context) {
    PopupParts p = MakePopup(parent, "LevelCompletePopup", 1010.0f);
    GameObject& card = *p.Card;

    // The rim and badge tell Classic from the challenge modes.
    GameObject* frameObject = GameObject::Create("Frame", &card);
    Platform::UiLayout::Stretch(frameObject->transform());
    // The outline has the card's own corner radius, so the rim follows the edge. It stretches over
    // the whole card and therefore must not take taps.
    auto* frameImage =
        frameObject->AddComponent<Platform::Image>(Sprite::RoundedRectOutline(kCardRadius, 10.0f));
    frameImage->SetPreserveAspect(false);
    frameImage->SetRaycastTarget(false);
    GameObject* badge = GameObject::Create("Badge", &card);
    // Centred on the card's top edge, so half of the badge stands out above it. The lower half
    // ends at 75, which leaves 35 free before the title at 110.
    Place(badge->transform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {150.0f, 150.0f});
    auto* badgeImage = badge->AddComponent<Platform::Image>(Sprite::Circle());
    badgeImage->SetRaycastTarget(false);
    // The two icons share the same spot in the badge, so they are meant to be seen one at a time;
    // the frame's switch below is given both.
    Platform::Image* normalIcon = Icon(*badge, "ClassicIcon", IconId::Check, {0.5f, 0.5f}, {0.0f, 0.0f},
                                       84.0f, PaletteToken::InkOnAccent);
    Platform::Image* challengeIcon = Icon(*badge, "ChallengeIcon", IconId::Flame, {0.5f, 0.5f}, {0.0f, 0.0f},
                                          84.0f, PaletteToken::InkOnAccent);
    // Off while the switch is added and filled, then on again, so that its activation finds the
    // image, colours and icons set. The badge goes through the same steps.
    frameObject->SetActive(false);
    auto* frame = frameObject->AddComponent<ResultPopupFrameModeSwitch_Challenge>();
    frame->_frame = frameImage;
    frame->_normalModeColor = Light(PaletteToken::AccentClassic);
    frame->_challengeModeColor = Light(PaletteToken::AccentCountdown);
    frame->_normalModeIcon = &normalIcon->gameObject();
    frame->_challengeModeIcon = &challengeIcon->gameObject();
    frameObject->SetActive(true);
    badge->SetActive(false);
    auto* badgeFill = badge->AddComponent<ResultPopupFrameModeSwitchBehaviour>();
    // This second switch recolours the badge's circle. It takes its two colours from the frame's
    // switch, which keeps rim and badge alike, and gets no icons because the frame's switch
    // already has them.
    badgeFill->_frame = badgeImage;
    badgeFill->_normalModeColor = frame->_normalModeColor;
    badgeFill->_challengeModeColor = frame->_challengeModeColor;
    badge->SetActive(true);

    TextRow(card, "Title", 110.0f, 100.0f, "Level complete", 68.0f, true, PaletteToken::Ink);
    StarDisplayBehaviour* stars = StarRow(card, 250.0f, context);
    // The numbers in this and the next two rows are starting values. The popup component below
    // receives the three text components.
    Platform::Text* score = TextRow(card, "YourScore", 420.0f, 170.0f, "0", 150.0f, true, PaletteToken::Ink);
    Platform::Text* target =
        TextRow(card, "Target", 610.0f, 70.0f, "Target: 0", 50.0f, false, PaletteToken::Muted);
    Platform::Text* difference =
        TextRow(card, "Difference", 680.0f, 70.0f, "Difference: 0", 50.0f, false, PaletteToken::Muted);

    Platform::Button* nextButton = Primary(card, "NextPuzzleButton", 820.0f, "Continue");
    auto* next = nextButton->gameObject().AddComponent<NextPuzzleButton>();
    // The popup later stores this component, not the Button it wraps, as its continue button.
    next->_nextPuzzleButton = nextButton;
    next->_popup = p.Root;

    // Only a near miss offers it: it hangs under the card, so the card keeps
    // its shape either way.
    Platform::Button* retryButton =
        ActionButton(card, "LevelCompleteTryAgainButton", 0.0f, "", PaletteToken::Surface, PaletteToken::Ink);
    // Replaces the position ActionButton gave it, so the 0 passed there as top has no effect. The
    // anchor is now the card's bottom edge and the button's own top lies 40 below it: with a card
    // 1010 high it reaches from 1050 to 1200.
    Place(retryButton->transform(), {0.5f, 1.0f}, {0.0f, 40.0f}, kButtonSize, {0.5f, 0.0f});
    GameObject* retryObject = &retryButton->gameObject();
    // Unlike the frame and the badge it is not switched on again here. The popup gets it as
    // _keepTryButton and decides whether it is offered.
    retryObject->SetActive(false);
    // Both looks fill the whole button and lie over each other, plain text for Classic and a key
    // with text for the challenge modes. The retry behaviour receives both containers.
    GameObject* classicLook = GameObject::Create("ClassicLook", retryObject);
    Platform::UiLayout::Stretch(classicLook->transform());
    Label(*classicLook, "Try again", 56.0f, true, PaletteToken::Ink);
    Platform::Image* keyIcon = nullptr;
    GameObject* challengeLook = IconCaption(*retryObject, "ChallengeLook", IconId::Key, PaletteToken::Gold,
                                            "Try again", PaletteToken::Ink, &keyIcon);
    auto* retry = retryObject->AddComponent<TryAgainButton_LevelComplete>();
    retry->_button = retryButton;
    // Whatever the field is called, it holds the popup this button sits in, here the
    // level-complete one.
    retry->_failPopup = p.Root;
    retry->_classicModeTryAgainContainer = classicLook;
    retry->_challengeModeTryAgainContainer = challengeLook;
    // The button and the popup refer to the same icon object, so when one of them shows or hides
    // it the other is affected too.
    retry->_keyElement = &keyIcon->gameObject();

    auto* popup = p.Root->AddComponent<LevelCompletePopup>();
    popup->_level = context.Level;
    popup->_keepTryButton = retryObject;
    popup->_keyElement = &keyIcon->gameObject();
    popup->_targetText = target;
    popup->_yourScoreText = score;
    popup->_diferenceText = difference;
    popup->_starsElement = stars;
    popup->_continueButton = next;
    popup->_popupBehaviour = p.Root->GetComponent<PanelBehaviour>();
    return popup;
}

// Splits the work over two objects: the popup root, which opens and closes, and a separate host
// for the controller. MenuParent links the host to the root, and the texts and the button live on
// the root's card.
ChapterEndController* BuildChapterEnd(GameObject& parent) {
    PopupParts p = MakePopup(parent, "ChapterEndPopup", 900.0f);
    GameObject& card = *p.Card;
    Icon(card, "Trophy", IconId::Star, {0.5f, 0.0f}, {0.0f, 190.0f}, 220.0f, PaletteToken::Gold);
    Platform::Text* ending =
        TextRow(card, "EndingType", 340.0f, 110.0f, "Brilliant!", 76.0f, true, PaletteToken::Ink);
    Platform::Text* state =
        TextRow(card, "State", 460.0f, 120.0f, "Chapter complete", 52.0f, false, PaletteToken::Muted);
    Platform::Button* nextButton = Primary(card, "NextChapterButton", 660.0f, "Next chapter");

    // The controller stays active between showings, so its button binding lasts.
    GameObject* host = GameObject::Create("ChapterEnd", &parent);
    // Off just while the fields are filled. Once on, the host remains active although the popup
    // itself is still closed.
    host->SetActive(false);
    auto* controller = host->AddComponent<ChapterEndController>();
    controller->MenuParent = p.Root;
    controller->NextChapterButton = nextButton;
    controller->EndingTypeText = ending;
    controller->StateText = state;
    // Two lists of phrases for the two texts. Each text was created with the first phrase of its
    // list, so the card reads properly before anything is chosen.
    controller->CongratulationsTexts = {"Brilliant!", "Superb!", "Outstanding!", "Magnificent!", "Splendid!"};
    controller->States = {"Chapter complete", "Every level done", "On to the next chapter"};
    controller->_popupBehaviour = p.Root->GetComponent<PanelBehaviour>();
    host->SetActive(true);
    return controller;
}

// Builds either retry button of the fail popup from one layout. `Retry` is the behaviour to attach
// and must have `_button` and `_failPopup` fields. With `key` set, the button is made without a
// caption and gets a key icon with text instead, so the words are not drawn twice.
template <class Retry>
Platform::Button* RetryButton(GameObject& card, const std::string& name, float top, GameObject& popup,
                              bool key) {
    Platform::Button* button = Primary(card, name, top, key ? "" : "Try again");
    GameObject* object = &button->gameObject();
    // Returned inactive, because the fail popup lists it among its mode objects and shows it when
    // the mode calls for it.
    object->SetActive(false);
    if (key)
        IconCaption(*object, "Look", IconId::Key, PaletteToken::Gold, "Try again", PaletteToken::InkOnAccent);
    auto* retry = object->AddComponent<Retry>();
    retry->_button = button;
    retry->_failPopup = &popup;
    return button;
}

// Builds the titles and retry buttons for the three modes together, on shared places: titles at
// 110, retries at 610. The table of mode objects then says which of them belong to the mode being
// played, while the message and "No thanks" serve any mode.
FailPopup* BuildFail(GameObject& parent, const Popups::Context& context) {
    PopupParts p = MakePopup(parent, "FailPopup", 1000.0f);
    GameObject& card = *p.Card;
    Platform::Text* classicTitle =
        TextRow(card, "ClassicTitle", 110.0f, 100.0f, "Level failed", 68.0f, true, PaletteToken::Ink);
    Platform::Text* movesTitle =
        TextRow(card, "MovesTitle", 110.0f, 100.0f, "Out of moves", 68.0f, true, PaletteToken::Ink);
    Platform::Text* countdownTitle =
        TextRow(card, "CountdownTitle", 110.0f, 100.0f, "Time's up", 68.0f, true, PaletteToken::Ink);

    GameObject* coinRow = Row(card, "CoinRow", 270.0f, {400.0f, 120.0f});
    // The coin reaches from -118 to -22 about the row's middle and the amount's box from -20 to
    // 140, so they sit side by side without touching.
    Icon(*coinRow, "Coin", IconId::Coin, {0.5f, 0.5f}, {-70.0f, 0.0f}, 96.0f, PaletteToken::Gold);
    GameObject* coinTextObject = GameObject::Create("Amount", coinRow);
    Place(coinTextObject->transform(), {0.5f, 0.5f}, {60.0f, 0.0f}, {160.0f, 100.0f});
    Platform::Text* coinText = Label(*coinTextObject, "+1", 64.0f, true, PaletteToken::Ink);

    TextRow(card, "Message", 420.0f, 130.0f, "Try this level again, or move on to the next one.", 48.0f,
            false, PaletteToken::Muted);

    Platform::Button* freeRetry = RetryButton<TryAgainButton>(card, "TryAgainButton", 610.0f, *p.Root, false);
    Platform::Button* keyRetry =
        RetryButton<TryAgainButton_Key>(card, "KeyTryAgainButton", 610.0f, *p.Root, true);

    Platform::Button* giveUpButton = Secondary(card, "NoThanksButton", 790.0f, "No thanks");
    auto* giveUp = giveUpButton->gameObject().AddComponent<NoThanksButtonBehaviour>();
    giveUp->_button = giveUpButton;
    giveUp->_failPopup = p.Root;
    giveUp->_levelInput = context.Input;

    auto* popup = p.Root->AddComponent<FailPopup>();
    // The key retry is listed under both Moves and Countdown. Code that switches modes therefore
    // has to hide the old mode's items before it shows the new one's, or the shared button would
    // vanish again.
    popup->_modeObjects[GameMode::Classic].Items = {&classicTitle->gameObject(), &freeRetry->gameObject()};
    popup->_modeObjects[GameMode::Moves].Items = {&movesTitle->gameObject(), &keyRetry->gameObject()};
    popup->_modeObjects[GameMode::Countdown].Items = {&countdownTitle->gameObject(), &keyRetry->gameObject()};
    popup->_coinContainer = coinRow;
    popup->_coinText = coinText;
    popup->_popupBehaviour = p.Root->GetComponent<PanelBehaviour>();
    // Needs the complete table, so it comes last. The titles were created active on one spot and
    // no mode has been chosen yet.
    popup->ClearModes();
    return popup;
}

// Returns the popup and writes the coin animator through `flight`, which must not be null. The
// caller keeps the animator separately because it lives beside the popup rather than inside it.
StreakGiftPopup* BuildStreakGift(GameObject& parent, const Popups::Context& context,
                                 MovingParticleAnimator** flight) {
    // Named because they are needed twice, for the layout and for the point where the coins start.
    // With bare numbers a change to the card could leave the coins starting beside their row.
    constexpr float kHeight = 1000.0f;
    constexpr float kCoinRowTop = 600.0f;
    PopupParts p = MakePopup(parent, "StreakGiftPopup", kHeight);
    GameObject& card = *p.Card;
    Icon(card, "Flame", IconId::Flame, {0.5f, 0.0f}, {0.0f, 160.0f}, 180.0f, PaletteToken::AccentCountdown);
    Platform::Text* count =
        TextRow(card, "StreakCount", 260.0f, 160.0f, "0", 140.0f, true, PaletteToken::Ink);
    Platform::Text* message = TextRow(card, "Message", 440.0f, 130.0f, "$Count perfect levels in a row!",
                                      52.0f, false, PaletteToken::Muted);
    GameObject* coinRow = Row(card, "CoinRow", kCoinRowTop, {400.0f, 120.0f});
    Icon(*coinRow, "Coin", IconId::Coin, {0.5f, 0.5f}, {-70.0f, 0.0f}, 96.0f, PaletteToken::Gold);
    GameObject* amountObject = GameObject::Create("Amount", coinRow);
    Place(amountObject->transform(), {0.5f, 0.5f}, {60.0f, 0.0f}, {160.0f, 100.0f});
    Platform::Text* amount = Label(*amountObject, "+0", 64.0f, true, PaletteToken::Ink);
    Platform::Button* button = Primary(card, "StreakGiftContinueButton", 790.0f, "Collect");

    // The coins fly from the coin row, from outside the popup so they keep
    // flying after it closes.
    GameObject* coins = GameObject::Create("StreakGiftCoins", &parent);
    // Turns a distance from the card's top into one from the parent's middle, where the card is
    // centred. The row begins at 600 and is 120 high, so its middle is at 660; less half the
    // card's height, 500, the coins start 160 below the centre.
    Place(coins->transform(), {0.5f, 0.5f}, {0.0f, kCoinRowTop + 60.0f - kHeight / 2.0f}, {10.0f, 10.0f});
    GameObject* coinTemplate = GameObject::Create("Coin", coins);
    Place(coinTemplate->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    auto* coinImage = coinTemplate->AddComponent<Platform::Image>(Sprite::FromIcon(IconId::Coin));
    // Coloured directly and not through Paint, so the template carries no theme switcher of its
    // own.
    coinImage->SetColor(Light(PaletteToken::Gold));
    coinImage->SetRaycastTarget(false);
    // Stays off, as it is the pattern for the animator's particles and not a coin to be seen in
    // its own right.
    coinTemplate->SetActive(false);
    auto* animator = coins->AddComponent<MovingParticleAnimator>();
    animator->SetParticleTemplate(coinTemplate);
    animator->SetTarget(context.CoinTarget);
    *flight = animator;

    auto* popup = p.Root->AddComponent<StreakGiftPopup>();
    popup->_streakCountText = count;
    popup->_coinCountText = amount;
    popup->_messageText = message;
    popup->_popupBehaviuor = p.Root->GetComponent<PanelBehaviour>();
    popup->_button = button;
    popup->_coinParticle = animator;
    // The audio system may be null here, which means silence.
    popup->_arriveSound = AudioCue{context.Audio, Platform::ClipId::Coin};
    return popup;
}

// The texts are fixed, so the popup component needs just the board and the button. The flame is
// the gift popup's icon in a muted colour, to show the streak as gone out.
StreakOverPopup* BuildStreakOver(GameObject& parent, const Popups::Context& context) {
    PopupParts p = MakePopup(parent, "StreakOverPopup", 800.0f);
    GameObject& card = *p.Card;
    Icon(card, "Flame", IconId::Flame, {0.5f, 0.0f}, {0.0f, 160.0f}, 170.0f, PaletteToken::Muted);
    TextRow(card, "Title", 270.0f, 100.0f, "Streak lost", 68.0f, true, PaletteToken::Ink);
    TextRow(card, "Message", 390.0f, 130.0f, "Only a level with all four stars keeps a streak going.", 48.0f,
            false, PaletteToken::Muted);
    Platform::Button* button = Primary(card, "StreakOverContinueButton", 590.0f, "Continue");
    auto* popup = p.Root->AddComponent<StreakOverPopup>();
    popup->_level = context.Level;
    popup->_continueButton = button;
    return popup;
}

// One warning for two occasions: leaving the level and settling for a number. Each has its own
// message at 240 and its own button at 470, placed over the other's, and the popup gets both pairs
// to show the one that applies. "Keep playing" at 650 serves both.
StreakBreakPopup* BuildStreakBreak(GameObject& parent, const Popups::Context& context) {
    PopupParts p = MakePopup(parent, "StreakBreakPopup", 880.0f);
    GameObject& card = *p.Card;
    TextRow(card, "Title", 110.0f, 100.0f, "Your streak", 68.0f, true, PaletteToken::Ink);
    Platform::Text* exitMessage =
        TextRow(card, "ExitMessage", 240.0f, 150.0f, "Leaving this level now ends your streak.", 50.0f, false,
                PaletteToken::Muted);
    Platform::Text* passMessage =
        TextRow(card, "PassMessage", 240.0f, 150.0f, "Settle for this number? Your streak ends.", 50.0f,
                false, PaletteToken::Muted);

    // The streak is given up first, the warning closed last (closing it
    // would unbind the rest).
    Platform::Button* exit = ActionButton(card, "StreakBreakExitButton", 470.0f, "Leave",
                                          PaletteToken::Danger, PaletteToken::InkOnAccent);
    exit->gameObject().AddComponent<StreakBreakButton>()->_button = exit;
    auto* leave = exit->gameObject().AddComponent<PopupButtonBehaviour>();
    leave->_button = exit;
    // May be null when the context has no Home; the popup to close is set either way.
    leave->_hint = context.Home;
    leave->_objectToClose = p.Root;

    Platform::Button* pass = ActionButton(card, "StreakBreakContinueButton", 470.0f, "Take it",
                                          PaletteToken::Danger, PaletteToken::InkOnAccent);
    // Added ahead of the closing behaviour for the reason given at the exit button: after the
    // close it would no longer be bound. No _hint is set, as settling opens nothing through this
    // button.
    auto* settle = pass->gameObject().AddComponent<StreakBreakLevelCompleteButton>();
    settle->_button = pass;
    settle->_level = context.Level;
    auto* closePass = pass->gameObject().AddComponent<PopupButtonBehaviour>();
    closePass->_button = pass;
    closePass->_objectToClose = p.Root;

    Platform::Button* stay = Secondary(card, "StreakBreakCloseButton", 650.0f, "Keep playing");
    auto* keep = stay->gameObject().AddComponent<PopupButtonBehaviour>();
    keep->_button = stay;
    keep->_objectToClose = p.Root;

    auto* popup = p.Root->AddComponent<StreakBreakPopup>();
    // The popup receives whole objects rather than texts and buttons, since it has to switch them
    // and not change what they say.
    popup->_exitMessageText = &exitMessage->gameObject();
    popup->_passMessageText = &passMessage->gameObject();
    popup->_exitButton = &exit->gameObject();
    popup->_continueButton = &pass->gameObject();
    return popup;
}

}  // namespace

Popups Popups::Build(GameObject& parent, const Context& context) {
    Popups popups;
    // Created first but filled last, because its fields are the popups that are built after it.
    popups.Flow = GameObject::Create("LevelEndFlow", &parent)->AddComponent<LevelEndFlow>();
    popups.StreakBreak = BuildStreakBreak(parent, context);
    popups.StreakOver = BuildStreakOver(parent, context);
    popups.Fail = BuildFail(parent, context);
    popups.LevelComplete = BuildLevelComplete(parent, context);
    popups.ChapterEnd = BuildChapterEnd(parent);
    popups.StreakGift = BuildStreakGift(parent, context, &popups.CoinFlight);
    // Without a board the flow is left without popups as well, until Wire is called with one.
    if (context.Level) popups.Wire(*context.Level);
    return popups;
}

// Can be called again when the board changes. It is const because it alters the flow object and
// not the pointers held here. The `_level` fields inside the popups are set by their builders and
// are not touched.
void Popups::Wire(LevelEntity& level) const {
    // A Popups that has not been built has no flow, so there is nothing to wire.
    if (!Flow) return;
    // Switched off while its fields change, so it listens to the new board.
    GameObject& host = Flow->gameObject();
    // The earlier state is put back afterwards instead of forcing the flow on, so one that was
    // switched off stays off.
    const bool active = host.ActiveSelf();
    host.SetActive(false);
    Flow->_level = &level;
    Flow->_streakOverPopup = StreakOver;
    Flow->_failPopup = Fail;
    Flow->_levelCompletePopup = LevelComplete;
    Flow->_chapterEndController = ChapterEnd;
    Flow->_streakGiftPopup = StreakGift;
    host.SetActive(active);
}

}  // namespace App
