/*
 * Builds the object tree of the play screen and links its components by setting their fields
 * directly. The helpers make single pieces such as a tile, an operator or a flip digit; Build
 * places them and hands the shared objects round: the board entity, its input, the star
 * thresholds, the move counter and the countdown. The tree stays inactive until the end because
 * some links point at objects made later, such as the input blocker. The returned struct holds
 * handles to the main parts for the caller.
 */
#include "app/assembly/LevelScreen.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/assembly/Paint.h"
#include "levels/LevelSceneDefaults.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Icon.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiTree.h"
#include "play/BoardKeyBindingsBehaviour.h"
#include "play/CalenderElementBehaviour.h"
#include "play/CountdownBehaviour.h"
#include "play/CountdownElementBehaviour.h"
#include "play/DigitElement.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_CompleteOnReach.h"
#include "play/LevelExtension_Input.h"
#include "play/MergeAnimationBehaviour.h"
#include "play/ModeAccentBehaviour.h"
#include "play/ModeLayoutUpdater_Move.h"
#include "play/ModeLayoutUpdater_Timer.h"
#include "play/MoveBehaviour.h"
#include "play/MoveCounterBehaviour.h"
#include "play/MoveCounterElementBehaviour.h"
#include "play/MovesTrackerBehaviour.h"
#include "play/MultiDigitCalenderElementBehaviour.h"
#include "play/OperatorElement.h"
#include "play/RestrictionIndicatorColorUpdateBehaviour.h"
#include "play/RollbackButtonBehaviour.h"
#include "play/SubmitButtonBehaviour.h"
#include "play/TargetDigitElementBehaviour.h"
#include "play/WrongAnimationAnimationBehaviour.h"
#include "presentation/animations/ClickAnimationBehaviour.h"
#include "presentation/themes/Highlight_Digit.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"
#include "progress/captions/ChapterTextElementBehaviour.h"
#include "progress/captions/LevelTextElementBehaviour.h"
#include "progress/stars/CurrentStarsElementBehaviour.h"
#include "progress/streaks/CurrentStreakElementBehaviour.h"
#include "rewards/CurrencyElementBehaviour.h"
#include "rewards/HomeButtonBehaviour.h"
#include "services/haptics/ButtonExtension_SelectionHaptic.h"

namespace App {
namespace {

using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::Color;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::Vector2;
using Platform::UiLayout::Place;

// The layout, top to bottom, in design units (y down from the top).
constexpr float kTopBarHeight = 160.0f;
// Equal to kTopBarHeight, so the strip, from 160 to 260, begins where the bar ends; change the two
// together.
constexpr float kStripTop = 160.0f;
constexpr float kStripHeight = 100.0f;
// The card covers 280 to 580. The stars, 72 high about 640, cover 604 to 676, and the tiles begin
// at 720.
constexpr float kTargetTop = 280.0f;
constexpr Vector2 kTargetSize{936.0f, 300.0f};
constexpr float kStarsCentre = 640.0f;
constexpr float kStarSize = 72.0f;
// Three tiles and two gaps make 3 * 280 + 2 * 48 = 936, the width of the target card, so their
// edges line up.
constexpr float kTile = 280.0f;
constexpr float kTileGap = 48.0f;
constexpr float kTileRadius = 56.0f;  // about a fifth of the tile
// A centre, as tiles are placed by their middle: 860. The second row is centred at 1188 and ends
// at 1328, one tile gap above the operators at 1376.
constexpr float kFirstTileRow = 720.0f + kTile / 2.0f;
constexpr float kOperator = 180.0f;
constexpr float kOperatorCentre = 1376.0f + kOperator / 2.0f;
// The operators end at 1556. The undo button, 160 high about 1684, starts at 1604, which leaves 48
// between them.
constexpr float kActionCentre = 1684.0f;
constexpr float kUndoSize = 160.0f;
constexpr Vector2 kSubmitSize{640.0f, 150.0f};

// The board's timings: quick enough to keep up with a thumb, slow enough to see.
constexpr float kSlideSeconds = 0.18f;
constexpr float kMergePeak = 1.14f;
constexpr float kMergeSeconds = 0.09f;
constexpr Vector2 kPressedScale{0.92f, 0.92f};

GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent);
}

GameObject* Placed(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position,
                   Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = Child(parent, name);
    Place(go->transform(), anchor, position, size, pivot);
    return go;
}

Platform::Image* AddImage(GameObject& object, Sprite sprite, PaletteToken token, bool raycast = false) {
    auto* image = object.AddComponent<Platform::Image>(sprite);
    // Rounded rectangles have to fill whatever size their object has, so they may stretch; icons,
    // circles and stars keep their proportions.
    image->SetPreserveAspect(sprite.shape != Platform::SpriteShape::RoundedRect &&
                             sprite.shape != Platform::SpriteShape::RoundedRectOutline);
    // Off unless the caller asks for it, so a picture laid over a button does not catch the press
    // meant for the button.
    image->SetRaycastTarget(raycast);
    Paint(*image, token);
    return image;
}

Platform::Image* AddIcon(GameObject* parent, const std::string& name, IconId icon, Vector2 position,
                         float size, PaletteToken token, Vector2 anchor = {0.5f, 0.5f}) {
    GameObject* go = Placed(parent, name, anchor, position, {size, size});
    return AddImage(*go, Sprite::FromIcon(icon), token);
}

Platform::Text* AddText(GameObject& object, std::string text, float size, bool bold, PaletteToken token,
                        Platform::TextAlign align = Platform::TextAlign::Center, bool painted = true) {
    auto* label = object.AddComponent<Platform::Text>(std::move(text), size);
    label->SetBold(bold);
    label->SetAlignment(align);
    // Text may shrink to 40 percent of its nominal size to fit its box: the target number, 168 at
    // most, can go down to 67.2.
    label->SetAutoSize(true, size * 0.4f, size);
    // Pass painted = false for a label whose colour another component drives, such as the ink of a
    // tile or the stage colours of the move counter. It then gets just a starting colour, and the
    // palette paint does not compete with that component.
    if (painted)
        Paint(*label, token);
    else
        label->SetColor(Palette::Get(token, ThemeMode::Light));
    return label;
}

AudioCue Cue(Platform::AudioSystem* audio, Platform::ClipId clip, float volume = 1.0f) {
    return {audio, clip, volume};
}

// The look of a pressable board element: its picture in each mode, and the
// accent picture (repainted per game mode) when selected, with numerals in
// ink that turn light on the accent.
Highlight_Digit* AddHighlight(GameObject& object, Platform::Image& image, Platform::Text& label, Sprite shape,
                              PaletteToken normal) {
    auto* highlight = object.AddComponent<Highlight_Digit>();
    std::vector<HighlightableThemeIconData> looks;
    // One entry per palette, pushed in palette order, so the position in the list is the theme
    // number. The ink list below is filled in the same order and has the same length; keep the two
    // in step.
    for (int theme = 0; theme < Palette::kPaletteCount; ++theme) {
        HighlightableThemeIconData look;
        look.LightIcon = ThemeSprite(shape, Palette::Get(normal, ThemeMode::Light, theme));
        look.DarkIcon = ThemeSprite(shape, Palette::Get(normal, ThemeMode::Dark, theme));
        // One selected picture serves both light and dark mode. It starts in the classic accent;
        // ModeAccentBehaviour receives these highlights at the end of Build.
        look.HighlightedIcon =
            ThemeSprite(shape, Palette::Get(PaletteToken::AccentClassic, ThemeMode::Light, theme));
        looks.push_back(look);
    }
    highlight->SetImage(&image);
    highlight->SetThemes(std::move(looks));
    highlight->SetText(&label);
    std::vector<ThemeColorData> ink;
    for (int theme = 0; theme < Palette::kPaletteCount; ++theme)
        ink.push_back({Palette::Get(PaletteToken::Ink, ThemeMode::Light, theme),
                       Palette::Get(PaletteToken::Ink, ThemeMode::Dark, theme)});
    highlight->SetTextColorThemes(std::move(ink));
    // Comes after the image, the label and both lists are set, so that theme 0 has an entry in
    // each list when it is selected.
    highlight->SwitchTheme(0, ThemeMode::Light);  // the scene's look before the controller speaks
    return highlight;
}

// Gives any pressable element its shrink animation, tap sound and haptic. The element must already
// sit on its object, because the other components are added to that same object. Tiles, operators
// and the undo button come through here.
void AddPressLook(ButtonElement& element, Platform::AudioSystem* audio) {
    GameObject& object = element.gameObject();
    auto* press = object.AddComponent<ClickAnimationBehaviour>();
    press->SetRect(&object);
    press->SetMinSize(kPressedScale);
    press->SetScaleDuration(0.08f);
    element._clickAnimation = press;
    element._pressSound = Cue(audio, Platform::ClipId::Tap, 0.8f);
    object.AddComponent<ButtonExtension_SelectionHaptic>()->SetButton(&element);
}

// Builds one number tile. Slots count row by row, three to a row: slot 4 is the middle of the
// second row, at x = 0 and y = 1188.
DigitElement* BuildTile(GameObject* board, int slot, Platform::AudioSystem* audio) {
    // The column 0, 1 or 2 becomes -1, 0 or 1, which gives x = -328, 0 or 328 from the centre line
    // of the board.
    const float x = (kTile + kTileGap) * static_cast<float>(slot % 3 - 1);
    const float y = kFirstTileRow + (kTile + kTileGap) * static_cast<float>(slot / 3);
    GameObject* go = Placed(board, "Digit" + std::to_string(slot), {0.5f, 0.0f}, {x, y}, {kTile, kTile});
    const Sprite shape = Sprite::RoundedRect(kTileRadius);
    // Added directly and not through AddImage, because AddHighlight below supplies the face's
    // pictures per theme and a palette paint would work against it.
    auto* face = go->AddComponent<Platform::Image>(shape);
    face->SetPreserveAspect(false);
    GameObject* rim = Child(go, "Rim");
    Platform::UiLayout::Stretch(rim->transform());
    AddImage(*rim, Sprite::RoundedRectOutline(kTileRadius, 4.0f), PaletteToken::Outline);
    GameObject* labelObject = Child(go, "Label");
    // Margins of 24 on each side leave the numeral a box of 232 by 232 in the 280 tile; longer
    // numbers shrink to fit it.
    Platform::UiLayout::Stretch(labelObject->transform(), 24.0f, 24.0f, 24.0f, 24.0f);
    Platform::Text* label =
        AddText(*labelObject, "", 128.0f, true, PaletteToken::Ink, Platform::TextAlign::Center, false);

    auto* tile = go->AddComponent<DigitElement>();
    tile->_text = label;
    // The highlight works on the face and the label, so both have to exist first. The rim is not
    // passed to it and keeps its own painted colour.
    tile->_highlight = AddHighlight(*go, *face, *label, shape, PaletteToken::Surface);
    auto* move = go->AddComponent<MoveBehaviour>();
    move->_duration = kSlideSeconds;
    tile->_moveBehaviour = move;
    auto* merge = go->AddComponent<MergeAnimationBehaviour>();
    merge->_scaleSize = kMergePeak;
    merge->_duration = kMergeSeconds;
    merge->_audio = Cue(audio, Platform::ClipId::Merge);
    tile->_mergeExtension = merge;
    tile->_wrongOperationAnimation = go->AddComponent<WrongAnimationAnimationBehaviour>();
    AddPressLook(*tile, audio);
    return tile;
}

OperatorElement* BuildOperator(GameObject* board, int index, OperationMode mode, const char* name,
                               const char* glyph, Platform::AudioSystem* audio) {
    // Four operators on a pitch of 180 + 72 = 252, centred as a group: indexes 0 to 3 land at x =
    // -378, -126, 126 and 378.
    const float x = (kOperator + 72.0f) * (static_cast<float>(index) - 1.5f);
    GameObject* go = Placed(board, name, {0.5f, 0.0f}, {x, kOperatorCentre}, {kOperator, kOperator});
    const Sprite shape = Sprite::Circle();
    auto* face = go->AddComponent<Platform::Image>(shape);
    GameObject* labelObject = Child(go, "Sign");
    // The bottom margin is 10 larger than the top one, which lifts the centre of the sign 5 units
    // above the centre of the circle.
    Platform::UiLayout::Stretch(labelObject->transform(), 20.0f, 10.0f, 20.0f, 20.0f);
    Platform::Text* label =
        AddText(*labelObject, glyph, 112.0f, true, PaletteToken::Ink, Platform::TextAlign::Center, false);
    auto* op = go->AddComponent<OperatorElement>();
    op->_operationMode = mode;
    op->_highlight = AddHighlight(*go, *face, *label, shape, PaletteToken::SurfaceSunken);
    op->_wrongOperationAnimation = go->AddComponent<WrongAnimationAnimationBehaviour>();
    AddPressLook(*op, audio);
    return op;
}

// One split-flap digit: two halves showing the two halves of the number, and
// the two flaps that fold about the line between them.
CalenderElementBehaviour* BuildFlipDigit(GameObject* parent, int index, Vector2 position,
                                         std::vector<Platform::Ref<Platform::Graphic>>& texts) {
    constexpr Vector2 kSize{72.0f, 96.0f};
    // The fold line, 48 units below the top of the 96 high digit. Each of the four pieces is
    // placed from it.
    const float half = kSize.y / 2.0f;
    GameObject* digitObject =
        Placed(parent, "FlipDigit" + std::to_string(index), {1.0f, 0.5f}, position, kSize);
    auto* digit = digitObject->AddComponent<CalenderElementBehaviour>();
    struct Half {
        Platform::Image* frame;
        Platform::Text* text;
    };
    // Makes one of the four pieces. `upper` chooses the side of the fold line, which sets the
    // pivot, the rounded corners and the text anchor; `flap` marks a moving piece that starts
    // hidden.
    auto makeHalf = [&](const char* name, bool upper, bool flap) {
        // The pivot sits on the fold line, so a flap folds towards it.
        GameObject* go = Placed(digitObject, name, {0.5f, 0.0f}, {0.0f, half}, {kSize.x, half - 2.0f},
                                {0.5f, upper ? 1.0f : 0.0f});
        // An upper piece hangs from 48 and covers 2 to 48; a lower one covers 50 to 96. The gap of
        // 2 between them is the visible fold.
        if (!upper) go->transform().SetAnchoredPosition({0.0f, half + 2.0f});
        // The text inside is as large as the whole digit, so the mask is what cuts it down to this
        // half.
        go->AddComponent<Platform::RectMask>();
        const float r = 14.0f;
        auto* frame = AddImage(*go,
                               Sprite::RoundedRect(upper ? Platform::CornerRadii(r, r, 0, 0)
                                                         : Platform::CornerRadii(0, 0, r, r)),
                               PaletteToken::SurfaceSunken);
        // The text centre must be the same in both halves or the numeral would look broken at the
        // fold: an upper piece puts it at 48 + 1 and a lower one at 50 - 1, both 49 from the top
        // of the digit.
        GameObject* textObject =
            Placed(go, "Digit", {0.5f, upper ? 1.0f : 0.0f}, {0.0f, upper ? 1.0f : -1.0f}, kSize);
        auto* text =
            AddText(*textObject, "0", 76.0f, true, PaletteToken::Ink, Platform::TextAlign::Center, false);
        // Collected for the caller, which hands the texts to the component that colours them by
        // moves left.
        texts.emplace_back(text);
        // A hidden flap leaves the still halves in view until a fold needs it.
        if (flap) go->SetActive(false);
        return Half{frame, text};
    };
    // The still halves are created before the flaps, so the flaps come later among the children
    // and lie over them.
    const Half upper = makeHalf("Upper", true, false);
    const Half lower = makeHalf("Lower", false, false);
    const Half upperFlap = makeHalf("UpperFlap", true, true);
    const Half lowerFlap = makeHalf("LowerFlap", false, true);
    // The secondary fields take the moving flaps and the others the still halves. Swapping a pair
    // would fold the piece that should stay in place.
    digit->_upperFrame = upper.frame;
    digit->_upperText = upper.text;
    digit->_belowText = lower.text;
    digit->_upperFrameSecondary = upperFlap.frame;
    digit->_upperTextSecondary = upperFlap.text;
    digit->_belowFrameSecondary = lowerFlap.frame;
    digit->_belowTextSecondary = lowerFlap.text;
    return digit;
}

// Looks the colours up once, from the light palette, and keeps the order given, so the first token
// is the first stage.
std::vector<Color> Stages(std::initializer_list<PaletteToken> tokens) {
    std::vector<Color> colors;
    for (PaletteToken token : tokens) colors.push_back(Palette::Get(token, ThemeMode::Light));
    return colors;
}

}  // namespace

LevelScreen LevelScreen::Build(GameObject& parent, Platform::AudioSystem* audio) {
    LevelScreen screen;
    GameObject* root = Child(&parent, "LevelScreen");
    // Built switched off: every field is set before any component wakes.
    root->SetActive(false);
    Platform::UiLayout::Stretch(root->transform());
    screen.Root = root;

    // ---- the board ----
    GameObject* boardObject = Child(root, "Board");
    Platform::UiLayout::Stretch(boardObject->transform());
    // The board entity and its input sit on one object and point at each other. Most components
    // below take one or both of these pointers, so they are made first.
    auto* board = boardObject->AddComponent<LevelEntity>();
    auto* input = boardObject->AddComponent<LevelExtension_Input>();
    input->_level = board;
    input->_wrongSound = Cue(audio, Platform::ClipId::WrongMove);
    board->_input = input;
    std::vector<Platform::Ref<HighlightBehaviour>> highlights;
    // Tiles are appended in slot order, so an index into _digitEntities is also a position on the
    // board. Each tile's highlight is gathered as well, for the accent component.
    for (int slot = 0; slot < 6; ++slot) {
        DigitElement* tile = BuildTile(boardObject, slot, audio);
        board->_digitEntities.emplace_back(tile);
        highlights.emplace_back(tile->HighlightExtension());
    }
    struct OperatorTile {
        OperationMode mode;
        const char* name;
        const char* glyph;
    };
    const OperatorTile operators[] = {{OperationMode::Add, "OperatorAdd", "+"},
                                      {OperationMode::Substract, "OperatorSubtract", "\xE2\x88\x92"},
                                      {OperationMode::Multiply, "OperatorMultiply", "\xC3\x97"},
                                      {OperationMode::Divide, "OperatorDivide", "\xC3\xB7"}};
    // The array order is the order on screen, left to right, and also the order of _operators.
    // With the tiles, `highlights` ends up with 6 + 4 = 10 entries.
    for (int i = 0; i < 4; ++i) {
        OperatorElement* op =
            BuildOperator(boardObject, i, operators[i].mode, operators[i].name, operators[i].glyph, audio);
        board->_operators.emplace_back(op);
        highlights.emplace_back(op->HighlightExtension());
    }
    screen.Board = board;
    screen.Input = input;

    // ---- the target card and its star preview ----
    GameObject* card =
        Placed(root, "TargetCard", {0.5f, 0.0f}, {0.0f, kTargetTop}, kTargetSize, {0.5f, 0.0f});
    AddImage(*card, Sprite::RoundedRect(64.0f), PaletteToken::Surface);
    GameObject* rimObject = Child(card, "TargetRim");
    Platform::UiLayout::Stretch(rimObject->transform());
    // Made by hand and not with AddImage, because its colour belongs to ModeAccentBehaviour, which
    // gets it as an accent graphic below. The classic accent is the starting colour.
    auto* rim = rimObject->AddComponent<Platform::Image>(Sprite::RoundedRectOutline(64.0f, 8.0f));
    rim->SetPreserveAspect(false);
    rim->SetRaycastTarget(false);
    rim->SetColor(Palette::Get(PaletteToken::AccentClassic, ThemeMode::Light));
    AddText(*Placed(card, "TargetCaption", {0.5f, 0.0f}, {0.0f, 62.0f}, {600.0f, 56.0f}), "TARGET", 40.0f,
            true, PaletteToken::Muted);
    // The number's box covers 90 to 270 of the 300 high card and starts exactly where the
    // caption's box, 34 to 90, ends.
    GameObject* targetObject = Placed(card, "TargetText", {0.5f, 0.0f}, {0.0f, 180.0f}, {860.0f, 180.0f});
    auto* target = targetObject->AddComponent<TargetDigitElementBehaviour>();
    target->_level = board;
    target->_text = AddText(*targetObject, "", 168.0f, true, PaletteToken::Ink);

    // Asked for once and passed to the star preview, the submit button and the level controller,
    // so that all three judge a result by the same thresholds.
    auto offsets = LevelSceneDefaults::StarThresholds();
    GameObject* starsObject =
        Placed(root, "StarPreview", {0.5f, 0.0f}, {0.0f, kStarsCentre}, {440.0f, 88.0f});
    auto* stars = starsObject->AddComponent<CurrentStarsElementBehaviour>();
    const Sprite starShape = Sprite::StarShape();
    // The stars are 96 apart: x = -144, -48, 48 and 144. With half a star on either side the row
    // is 360 wide, inside its 440 wide parent.
    for (int i = 0; i < 4; ++i) {
        GameObject* star =
            Placed(starsObject, "Star" + std::to_string(i), {0.5f, 0.5f},
                   {(kStarSize + 24.0f) * (static_cast<float>(i) - 1.5f), 0.0f}, {kStarSize, kStarSize});
        // Left unpainted, since its picture comes from the two sprites set below, which carry
        // their own colours.
        auto* image = star->AddComponent<Platform::Image>(starShape);
        image->SetRaycastTarget(false);
        stars->_stars.emplace_back(image);
    }
    stars->_activeSprite = ThemeSprite(starShape, Palette::Get(PaletteToken::Gold, ThemeMode::Light));
    // A faint muted star reads as unlit on the light and the dark background alike.
    stars->_inactiveSprite =
        ThemeSprite(starShape, Palette::Get(PaletteToken::Muted, ThemeMode::Light).WithAlpha(0.3f));
    stars->_offsets = offsets;
    stars->_level = board;
    stars->_levelInput = input;

    // ---- top bar: home, where the player is, coins ----
    GameObject* bar = Child(root, "LevelTopBar");
    Platform::UiLayout::TopBand(bar->transform(), 0.0f, kTopBarHeight);
    GameObject* homeObject = Placed(bar, "HomeButton", {0.0f, 0.5f}, {100.0f, 0.0f}, {112.0f, 112.0f});
    // The round face takes the press, so raycast is on; the icon above it leaves raycast off and
    // lets presses through.
    Platform::Image* homeFace = AddImage(*homeObject, Sprite::Circle(), PaletteToken::SurfaceSunken, true);
    AddIcon(homeObject, "Icon", IconId::Home, {0.0f, 0.0f}, 56.0f, PaletteToken::Ink);
    auto* homeButton = homeObject->AddComponent<Platform::Button>();
    homeButton->SetTargetGraphic(homeFace);
    auto* home = homeObject->AddComponent<HomeButtonBehaviour>();
    // The countdown the home button also needs does not exist yet; it is linked further down, once
    // the clock is built.
    home->_button = homeButton;
    home->_level = board;
    screen.Home = home;

    // Where the player is, read left to right after the way home.
    GameObject* caption =
        Placed(bar, "LevelCaption", {0.0f, 0.5f}, {188.0f, 0.0f}, {420.0f, 124.0f}, {0.0f, 0.5f});
    GameObject* chapterObject =
        Placed(caption, "ChapterText", {0.0f, 0.0f}, {0.0f, 36.0f}, {420.0f, 64.0f}, {0.0f, 0.5f});
    auto* chapter = chapterObject->AddComponent<ChapterTextElementBehaviour>();
    chapter->_level = board;
    chapter->_text = AddText(*chapterObject, "", 50.0f, true, PaletteToken::Ink, Platform::TextAlign::Left);
    GameObject* levelObject =
        Placed(caption, "LevelText", {0.0f, 0.0f}, {0.0f, 94.0f}, {420.0f, 48.0f}, {0.0f, 0.5f});
    auto* level = levelObject->AddComponent<LevelTextElementBehaviour>();
    level->_level = board;
    level->_text = AddText(*levelObject, "", 36.0f, false, PaletteToken::Muted, Platform::TextAlign::Left);

    // Left of the canvas's settings button (112 wide, 100 in from the right).
    GameObject* coins = Placed(bar, "CoinCounter", {1.0f, 0.5f}, {-300.0f, 0.0f}, {220.0f, 92.0f});
    // The pill covers 410 to 190 units in from the right edge and the settings button 156 to 44,
    // which leaves 34 between them. A radius of 46, half the height of 92, gives round ends.
    AddImage(*coins, Sprite::RoundedRect(46.0f), PaletteToken::Surface);
    AddIcon(coins, "CoinIcon", IconId::Coin, {46.0f, 0.0f}, 60.0f, PaletteToken::Gold, {0.0f, 0.5f});
    GameObject* coinTextObject =
        Placed(coins, "CoinText", {0.0f, 0.5f}, {88.0f, 0.0f}, {116.0f, 64.0f}, {0.0f, 0.5f});
    auto* coinCounter = coinTextObject->AddComponent<CurrencyElementBehaviour>();
    coinCounter->_text =
        AddText(*coinTextObject, "0", 44.0f, true, PaletteToken::Ink, Platform::TextAlign::Left);
    screen.CoinCounter = coins;

    // ---- mode strip: the limit of the mode and the streak ----
    GameObject* strip = Child(root, "ModeStrip");
    Platform::UiLayout::TopBand(strip->transform(), kStripTop, kStripHeight);
    // The component that counts lives on its own object under the root, apart from the display, so
    // switching the display off does not switch the counting off.
    GameObject* counterLogic = Child(root, "MoveBudget");
    auto* moveCounter = counterLogic->AddComponent<MoveCounterBehaviour>();
    moveCounter->_level = board;
    moveCounter->_levelInput = input;
    GameObject* movesDisplay = Placed(strip, "MovesDisplay", {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 100.0f});
    // The digits grow to the left of a fixed point, the caption reads after them: "12 MOVES", "7 MOVES".
    GameObject* flip =
        Placed(movesDisplay, "MoveCounter", {0.0f, 0.5f}, {210.0f, 0.0f}, {170.0f, 100.0f}, {1.0f, 0.5f});
    Platform::Text* movesLabel = AddText(
        *Placed(movesDisplay, "MovesLabel", {0.0f, 0.5f}, {226.0f, 0.0f}, {190.0f, 56.0f}, {0.0f, 0.5f}),
        "MOVES", 40.0f, true, PaletteToken::Muted, Platform::TextAlign::Left, false);
    auto* flipCounter = flip->AddComponent<MultiDigitCalenderElementBehaviour>();
    auto* movesColours = movesDisplay->AddComponent<MovesColorUpdateBehaviour>();
    // Filled by BuildFlipDigit, four texts for each digit.
    std::vector<Platform::Ref<Platform::Graphic>> flipTexts;
    // Digit 0 is the rightmost: its centre is 40 from the right edge of the counter and that of
    // digit 1 is 120, so further digits go to the left.
    for (int i = 0; i < 2; ++i)
        flipCounter->_calenderElements.emplace_back(
            BuildFlipDigit(flip, i, {-40.0f - 80.0f * static_cast<float>(i), 0.0f}, flipTexts));
    auto* movesElement = movesDisplay->AddComponent<MoveCounterElementBehaviour>();
    movesElement->_moveCounter = moveCounter;
    movesElement->_calenderElement = flipCounter;
    movesColours->_movesCounterBehaviour = moveCounter;
    // Three stages running from the mode's accent to the danger colour. The texts get the same
    // list, so the caption and the digits change together.
    movesColours->_colors =
        Stages({PaletteToken::AccentMoves, PaletteToken::AccentCountdown, PaletteToken::Danger});
    movesColours->_textColors = movesColours->_colors;
    movesColours->_primaryImages.emplace_back(movesLabel);
    // Must come after the loop above, when the list holds the texts of both digits, eight in all.
    movesColours->_texts = flipTexts;

    // As with the move budget, the running clock is kept on an object of its own, independent of
    // its display.
    GameObject* clockLogic = Child(root, "Clock");
    auto* countdown = clockLogic->AddComponent<CountdownBehaviour>();
    countdown->_level = board;
    // Centred on the same spot of the strip as the moves display, so the two would overlap if
    // shown together. Each goes to the layout updater of its own mode below.
    GameObject* countdownDisplay =
        Placed(strip, "CountdownDisplay", {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 100.0f});
    GameObject* timerIcon =
        Placed(countdownDisplay, "TimerIcon", {0.0f, 0.5f}, {40.0f, 0.0f}, {68.0f, 68.0f});
    // Not made with AddIcon, which would paint it: the stage colours of the countdown apply to
    // this icon and to the seconds.
    auto* timerImage = timerIcon->AddComponent<Platform::Image>(Sprite::FromIcon(IconId::Timer));
    timerImage->SetRaycastTarget(false);
    GameObject* secondsObject =
        Placed(countdownDisplay, "CountdownText", {0.0f, 0.5f}, {96.0f, 0.0f}, {200.0f, 84.0f}, {0.0f, 0.5f});
    Platform::Text* seconds =
        AddText(*secondsObject, "0", 68.0f, true, PaletteToken::Ink, Platform::TextAlign::Left, false);
    auto* countdownElement = countdownDisplay->AddComponent<CountdownElementBehaviour>();
    countdownElement->_countdownBehaviour = countdown;
    countdownElement->_texts.emplace_back(seconds);
    auto* clockColours = countdownDisplay->AddComponent<CountdownColorUpdateBehaviour>();
    clockColours->_countdownBehaviour = countdown;
    clockColours->_colors = Stages({PaletteToken::AccentCountdown, PaletteToken::Gold, PaletteToken::Danger});
    clockColours->_textColors = clockColours->_colors;
    clockColours->_primaryImages.emplace_back(timerImage);
    clockColours->_texts.emplace_back(seconds);

    // The updaters sit on the root and not on the displays they manage, so they stay active
    // whatever happens to those displays.
    auto* movesLayout = root->AddComponent<ModeLayoutUpdater_Move>();
    movesLayout->_moveCounterElement = movesDisplay;
    movesLayout->_moveCounter = moveCounter;
    auto* timerLayout = root->AddComponent<ModeLayoutUpdater_Timer>();
    timerLayout->_countdownElement = countdownDisplay;
    timerLayout->_countdownBehaviour = countdown;
    // The board finds an updater by game mode. A new mode with a display of its own needs an entry
    // here as well.
    board->_modeLayoutUpdaters[GameMode::Moves] = movesLayout;
    board->_modeLayoutUpdaters[GameMode::Countdown] = timerLayout;
    // Completes the home button, which was built before the clock.
    home->_countdownBehaviour = countdown;
    screen.MoveCounter = moveCounter;
    screen.Countdown = countdown;

    GameObject* streakObject = Placed(strip, "StreakBadge", {1.0f, 0.5f}, {-140.0f, 0.0f}, {188.0f, 76.0f});
    // The visible badge is a child of the object that carries the streak component. The component
    // can hide this container and still be active to show it again.
    GameObject* pill = Child(streakObject, "StreakPill");
    Platform::UiLayout::Stretch(pill->transform());
    AddImage(*pill, Sprite::RoundedRect(38.0f), PaletteToken::SurfaceSunken);
    AddIcon(pill, "Flame", IconId::Flame, {40.0f, 0.0f}, 52.0f, PaletteToken::AccentCountdown, {0.0f, 0.5f});
    GameObject* streakText =
        Placed(pill, "StreakCount", {0.0f, 0.5f}, {76.0f, 0.0f}, {96.0f, 56.0f}, {0.0f, 0.5f});
    auto* streak = streakObject->AddComponent<CurrentStreakElementBehaviour>();
    streak->_level = board;
    streak->_container = pill;
    streak->_streakCountText =
        AddText(*streakText, "0", 42.0f, true, PaletteToken::Ink, Platform::TextAlign::Left);

    // ---- actions: undo and submit ----
    GameObject* undoObject = Placed(root, "UndoButton", {0.5f, 0.0f},
                                    {-(kOperator + 72.0f) * 1.5f, kActionCentre}, {kUndoSize, kUndoSize});
    // The button stands at x = -378, directly below the first operator. Its face takes the press,
    // the icon does not.
    AddImage(*undoObject, Sprite::Circle(), PaletteToken::SurfaceSunken, true);
    AddIcon(undoObject, "Icon", IconId::Undo, {0.0f, 0.0f}, 76.0f, PaletteToken::Ink);
    auto* undo = undoObject->AddComponent<RollbackButtonBehaviour>();
    undo->_levelInput = input;
    AddPressLook(*undo, audio);
    screen.Undo = undo;

    GameObject* submitObject =
        Placed(root, "SubmitButton", {0.5f, 0.0f}, {118.0f, kActionCentre}, kSubmitSize);
    // An invisible image the size of the button serves as its press area. The two looks below are
    // built without raycast, so presses land here whichever of them is showing.
    auto* submitHit = submitObject->AddComponent<Platform::Image>(Sprite::RoundedRect(kSubmitSize.y / 2.0f));
    submitHit->SetPreserveAspect(false);
    submitHit->SetColor(Color::Clear());
    auto* submitButton = submitObject->AddComponent<Platform::Button>();
    submitButton->SetTargetGraphic(submitHit);
    auto makeLook = [&](const char* name, PaletteToken fill, PaletteToken ink) {
        GameObject* look = Child(submitObject, name);
        Platform::UiLayout::Stretch(look->transform());
        Platform::Image* face = AddImage(*look, Sprite::RoundedRect(kSubmitSize.y / 2.0f), fill);
        GameObject* text = Child(look, "Label");
        Platform::UiLayout::Stretch(text->transform(), 40.0f, 20.0f, 40.0f, 20.0f);
        AddText(*text, "SUBMIT", 56.0f, true, ink);
        // Both looks start hidden; SubmitButtonBehaviour receives them as its active and inactive
        // buttons.
        look->SetActive(false);
        return std::pair{look, face};
    };
    auto [inactiveLook, inactiveFace] =
        makeLook("SubmitInactive", PaletteToken::SurfaceSunken, PaletteToken::Muted);
    // The face of the active look is kept because it is recoloured with the game mode further
    // down; the inactive one keeps its painted colour.
    auto [activeLook, activeFace] =
        makeLook("SubmitActive", PaletteToken::AccentClassic, PaletteToken::InkOnAccent);
    (void)inactiveFace;
    auto* submit = submitObject->AddComponent<SubmitButtonBehaviour>();
    submit->_offsets = offsets;
    submit->_level = board;
    submit->_levelInput = input;
    submit->_button = submitButton;
    submit->_deactiveButton = inactiveLook;
    submit->_activeButton = activeLook;
    screen.Submit = submit;

    // ---- the session ----
    auto* reach = boardObject->AddComponent<LevelExtension_CompleteOnReach>();
    reach->_level = board;
    reach->_input = input;
    // The controller sits on the screen's root and reaches the board through the pointers set
    // here, with the level builders that LevelSceneDefaults supplies.
    auto* controller = root->AddComponent<Game::Controllers::LevelController>();
    controller->_level = board;
    controller->_input = input;
    controller->_offsets = offsets;
    controller->_levelBuilders = LevelSceneDefaults::Builders();
    screen.Controller = controller;
    root->AddComponent<MovesTrackerBehaviour>()->_levelInput = input;

    // Ties the mode's accent together: the ten tile and operator highlights, the rim of the target
    // card and the active submit face. A new element that should follow the accent has to be added
    // to one of these two lists.
    auto* accent = root->AddComponent<ModeAccentBehaviour>();
    accent->_level = board;
    accent->_highlights = highlights;
    accent->_accentGraphics.emplace_back(rim);
    accent->_accentGraphics.emplace_back(activeFace);

    // The keyboard goes through the same undo and submit buttons as touch, so both ways of playing
    // share their behaviour.
    auto* keys = root->AddComponent<BoardKeyBindingsBehaviour>();
    keys->_level = board;
    keys->_input = input;
    keys->_undoButton = undo;
    keys->_submitButton = submitButton;
    keys->_scope = root;

    // Last, so it lies over everything of the screen.
    GameObject* blocker = Child(root, "InputBlocker");
    Platform::UiLayout::Stretch(blocker->transform());
    blocker->AddComponent<Platform::InputBlocker>();
    // Starts off, otherwise it would cover the screen and hold back input from the first frame.
    blocker->SetActive(false);
    // The input, the completion check and the move counter all get the same object, so there is a
    // single blocked or unblocked state between them.
    input->_inputBlocker = blocker;
    reach->_inputBlocker = blocker;
    moveCounter->_inputBlocker = blocker;
    screen.InputBlocker = blocker;
    // Has to stay after the last assignment above, the blocker links included; a component woken
    // earlier would start with some of its fields unset.
    root->SetActive(true);
    return screen;
}

}  // namespace App
