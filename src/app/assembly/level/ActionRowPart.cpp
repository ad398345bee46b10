/*
 * Builds the row of undo, submit, hint and skip buttons and returns its parts in an ActionRow, so
 * that other builders can wire them further. BuildActionRow makes undo and submit itself and goes
 * through BuildBooster for the other two. Submit and the boosters carry two looks over one
 * invisible face that takes the hits, and their behaviours are handed both looks to switch
 * between. Fields are filled in after their component is added, so root should be inactive during
 * the build, as LevelScreen::Build keeps it. The board has to exist first, because the behaviours
 * point at its level and input.
 */
#include <utility>

#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/level/LevelScreenParts.h"
#include "config/Config.h"
#include "framework/behaviours/Entity.h"
#include "hints/HintButtonBehaviour.h"
#include "hints/SkipButtonBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/RollbackButtonBehaviour.h"
#include "play/SubmitButtonBehaviour.h"

namespace App::LevelScreenParts {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::Vector2;

// Undo, submit, hint and skip from the first operator's left edge to the
// last one's right edge, a gap apart.
constexpr float kActionCentre = 84.0f;  // from the top of the actions' area
constexpr float kRoundSize = 160.0f;
constexpr float kRowLeft = -458.0f;
constexpr float kRowRight = 468.0f;
constexpr float kActionGap = 36.0f;
// Comes to -378, the x that BuildOperator gives its index 0, so a change to either row has to be
// matched in the other.
constexpr float kUndoX = kRowLeft + kRoundSize / 2.0f;  // under the first operator
// Submit takes the width that three round buttons and three gaps leave over: 926 - 480 - 108 =
// 338.
constexpr Vector2 kSubmitSize{kRowRight - kRowLeft - 3.0f * kRoundSize - 3.0f * kActionGap, 150.0f};
// Each centre builds on the one before: submit at -93, hint at 192, skip at 388. Skip's right edge
// is then 388 + 80 = 468, exactly kRowRight, so a new round size or gap changes submit's width and
// the row keeps its ends.
constexpr float kSubmitX = kRowLeft + kRoundSize + kActionGap + kSubmitSize.x / 2.0f;
constexpr float kHintX = kSubmitX + kSubmitSize.x / 2.0f + kActionGap + kRoundSize / 2.0f;
constexpr float kSkipX = kHintX + kRoundSize + kActionGap;
constexpr float kCountBadge = 64.0f;
constexpr Vector2 kPriceTagSize{156.0f, 60.0f};

// One of the submit button's two looks, hidden until the button shows it.
std::pair<GameObject*, Platform::Image*> SubmitLook(GameObject& button, const char* name, PaletteToken fill,
                                                    PaletteToken ink) {
    GameObject* look = Kit::Filled(button, name);
    // A radius of half the height, 75, makes both ends full half circles. The face is returned
    // beside the look because the accent is painted on the face, while showing and hiding works on
    // the whole look.
    Platform::Image* face = Kit::Surface(*look, fill, kSubmitSize.y / 2.0f);
    Kit::Label(*Kit::Filled(*look, "Label", 40.0f, 20.0f, 40.0f, 20.0f), "SUBMIT",
               Kit::Strong(Layout::ButtonText, ink));
    look->SetActive(false);
    return {look, face};
}

// One look of a booster button: a round face and the booster's icon.
std::pair<GameObject*, Platform::Image*> BoosterLook(GameObject& button, const char* name, IconId icon,
                                                     PaletteToken fill, PaletteToken ink) {
    GameObject* look = Kit::Filled(button, name);
    Platform::Image* face = Kit::AddImage(*look, Sprite::Circle(), fill);
    Kit::Icon(*look, "Icon", icon, {0.5f, 0.5f}, {0.0f, 0.0f}, 80.0f, ink);
    return {look, face};
}

// What differs between the hint and the skip button. It is filled by position and five of its
// fields are plain strings, so two swapped values would still compile.
struct BoosterTraits {
    const char* name;           // "HintButton"
    const char* countTextName;  // "HintCountText"
    const char* priceTextName;  // "HintPriceText"
    IconId icon;
    // The button's centre, counted from the middle of the row.
    float x;
    const char* statKey;
    const char* priceKey;
};

// A booster button: with boosters held an accent face and the count on a
// badge; with none a quiet face and the price in coins on a tag under it.
template <class Booster>
Booster* BuildBooster(GameObject& root, const BoosterTraits& traits, ActionRow& parts,
                      Generics::Behaviours::Entity** entity) {
    GameObject* object =
        Kit::Placed(root, traits.name, {0.5f, 0.0f}, {traits.x, kActionCentre}, {kRoundSize, kRoundSize});
    // The button's own face is clear: one of the two looks shows through.
    auto* hit = object->AddComponent<Platform::Image>(Sprite::Circle());
    hit->SetColor(Platform::Color::Clear());
    auto* button = object->AddComponent<Platform::Button>();
    button->SetTargetGraphic(hit);
    button->SetSpokenName(Kit::SpokenName(traits.icon));
    *entity = object->AddComponent<Generics::Behaviours::Entity>();

    auto [held, heldFace] =
        BoosterLook(*object, "HeldLook", traits.icon, PaletteToken::AccentClassic, PaletteToken::InkOnAccent);
    // Only the object is kept, not its face: the buy look stays out of the accents and so keeps
    // its quiet colour when the mode's accent is applied.
    GameObject* buy =
        BoosterLook(*object, "BuyLook", traits.icon, PaletteToken::SurfaceSunken, PaletteToken::Ink).first;
    parts.BoosterAccents.push_back(heldFace);

    // A child of the held look, so the count disappears together with it. An offset of 58 both
    // ways lies about 82 from the centre, close to the face's radius of 80, which puts the badge
    // on the rim.
    GameObject* badge =
        Kit::Placed(*held, "CountBadge", {0.5f, 0.5f}, {58.0f, -58.0f}, {kCountBadge, kCountBadge});
    Kit::AddImage(*badge, Sprite::Circle(), PaletteToken::Ink);
    Platform::Text* count = Kit::Label(*Kit::Filled(*badge, traits.countTextName, 8.0f, 8.0f, 8.0f, 8.0f),
                                       "0", Kit::Strong(38.0f, PaletteToken::Surface));

    // A child of the button rather than of the buy look, as the behaviour receives it as a
    // container of its own. Its centre is 80 below the button's, on the lower edge of the round
    // face.
    GameObject* tag = Kit::Placed(*object, "PriceTag", {0.5f, 0.5f}, {0.0f, 80.0f}, kPriceTagSize);
    Kit::Surface(*tag, PaletteToken::Outline, kPriceTagSize.y / 2.0f);
    // Inset by 3 on every side with a radius of 30 - 3 = 27, which leaves the outline showing as a
    // ring of even width.
    Kit::Surface(*Kit::Filled(*tag, "Face", 3.0f, 3.0f, 3.0f, 3.0f), PaletteToken::Surface,
                 kPriceTagSize.y / 2.0f - 3.0f);
    Kit::Icon(*tag, "Coin", IconId::Coin, {0.0f, 0.5f}, {34.0f, 0.0f}, 40.0f, PaletteToken::Gold);
    // The left pivot makes 62 the text's left edge. The coin, 40 wide around 34, ends at 54, and
    // the text box ends at 62 + 84 = 146, inside the tag's 156.
    Platform::Text* price = Kit::Label(
        *Kit::Placed(*tag, traits.priceTextName, {0.0f, 0.5f}, {62.0f, 0.0f}, {84.0f, 48.0f}, {0.0f, 0.5f}),
        "0", {.size = 36.0f, .bold = true, .align = Platform::TextAlign::Left});

    // The template relies on field names alone: a new Booster type needs each field set below.
    // What the two types do not share in their wiring, such as the level input, is left to the
    // caller.
    auto* booster = object->AddComponent<Booster>();
    booster->_button = button;
    booster->_countText = count;
    booster->_purchaseCostText = price;
    booster->_purchaseCostsContainer = tag;
    booster->_disabledIcon = buy;
    booster->_enabledIcon = held;
    booster->_boosterStatKey = traits.statKey;
    booster->_boosterOfferOneCostConfigKey = traits.priceKey;
    return booster;
}

}  // namespace

// Works through undo, submit, hint and skip in turn. BuildBooster writes each entity through the
// pointer into parts and appends its held face to BoosterAccents, so that list holds hint first,
// then skip. The x positions count from the middle of root and the y from its top.
ActionRow BuildActionRow(GameObject& root, const Board& board, const BuildContext& context) {
    ActionRow parts;
    GameObject* undoObject =
        Kit::Placed(root, "UndoButton", {0.5f, 0.0f}, {kUndoX, kActionCentre}, {kRoundSize, kRoundSize});
    Kit::AddImage(*undoObject, Sprite::Circle(), PaletteToken::SurfaceSunken, true);
    Kit::Icon(*undoObject, "Icon", IconId::Undo, {0.5f, 0.5f}, {0.0f, 0.0f}, 76.0f, PaletteToken::Ink);
    parts.Undo = undoObject->AddComponent<RollbackButtonBehaviour>();
    parts.Undo->_levelInput = board.Input;
    parts.Undo->_level = board.Entity;
    parts.Undo->_look = undoObject->AddComponent<Platform::CanvasGroup>();
    // The helper finds the game object through the behaviour, so the behaviour must already be
    // attached.
    AddPressLook(*parts.Undo, context);

    GameObject* submitObject =
        Kit::Placed(root, "SubmitButton", {0.5f, 0.0f}, {kSubmitX, kActionCentre}, kSubmitSize);
    // The button's own face is clear: one of the two looks below shows through.
    auto* hit = submitObject->AddComponent<Platform::Image>(Sprite::RoundedRect(kSubmitSize.y / 2.0f));
    // Lets the picture fill the whole 338 by 150 instead of keeping its own proportions.
    hit->SetPreserveAspect(false);
    hit->SetColor(Platform::Color::Clear());
    parts.SubmitButton = submitObject->AddComponent<Platform::Button>();
    parts.SubmitButton->SetTargetGraphic(hit);
    auto [inactiveLook, inactiveFace] =
        SubmitLook(*submitObject, "SubmitInactive", PaletteToken::SurfaceSunken, PaletteToken::Muted);
    auto [activeLook, activeFace] =
        SubmitLook(*submitObject, "SubmitActive", PaletteToken::AccentClassic, PaletteToken::InkOnAccent);
    (void)inactiveFace;
    // Only the active face is handed on for the mode's accent; the inactive one keeps its muted
    // look.
    parts.SubmitAccent = activeFace;

    parts.Submit = submitObject->AddComponent<SubmitButtonBehaviour>();
    // The same thresholds go to the LevelController in LevelScreen.cpp, so both judge by one set
    // of numbers.
    parts.Submit->_offsets = context.StarThresholds;
    parts.Submit->_level = board.Entity;
    parts.Submit->_levelInput = board.Input;
    parts.Submit->_button = parts.SubmitButton;
    parts.Submit->_deactiveButton = inactiveLook;
    parts.Submit->_activeButton = activeLook;

    namespace Keys = Game::Models::ConfigKeys;
    parts.Hint =
        BuildBooster<HintButtonBehaviour>(root,
                                          {"HintButton", "HintCountText", "HintPriceText", IconId::Hint,
                                           kHintX, "HintBooster", Keys::HintOfferOneCost},
                                          parts, &parts.HintEntity);
    parts.Hint->_level = board.Entity;
    parts.Skip =
        BuildBooster<SkipButtonBehaviour>(root,
                                          {"SkipButton", "SkipCountText", "SkipPriceText", IconId::Skip,
                                           kSkipX, "SkipBooster", Keys::SkipOfferOneCost},
                                          parts, &parts.SkipEntity);
    // Skip is not fully wired yet: BuildBoosters in LevelScreen.cpp adds its solver and its
    // auto-complete, which do not exist at this point.
    parts.Skip->_level = board.Entity;
    parts.Skip->_levelInput = board.Input;
    return parts;
}

}  // namespace App::LevelScreenParts
