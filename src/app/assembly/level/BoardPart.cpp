/*
 * Builds the playing board: six number tiles in two rows of three and a row of four operators
 * below them, together with the level and input components that run on them. BuildBoard creates
 * the board object first, then fills it through BuildTile and BuildOperator, and both of these get
 * their pictures and inks from AddHighlight. Every element built is entered twice, in the level's
 * own list and in the highlights that the mode's accent later repaints. AddPressLook gives an
 * element its press animation, sound and haptics, and serves the undo button of the action row as
 * well. Positions are relative to the board's own area, which is placed elsewhere.
 */
#include <string>
#include <vector>

#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/level/LevelScreenParts.h"
#include "platform/audio/SynthClips.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "play/AudioCue.h"
#include "play/BoardAnnouncerBehaviour.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/MergeAnimationBehaviour.h"
#include "play/MoveBehaviour.h"
#include "play/OperatorElement.h"
#include "play/WrongAnimationAnimationBehaviour.h"
#include "presentation/animations/ClickAnimationBehaviour.h"
#include "presentation/themes/Highlight_Digit.h"
#include "services/haptics/ButtonExtension_SelectionHaptic.h"

namespace App::LevelScreenParts {

namespace {

using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::Sprite;
using Platform::Vector2;

constexpr float kTile = 280.0f;
// The gap returns below the tiles: the second row ends at 20 + 280 + 48 + 280 = 628, and the
// operators begin at 676.
constexpr float kTileGap = 48.0f;
constexpr float kTileRadius = 56.0f;    // about a fifth of the tile
constexpr float kSelectionRim = 14.0f;  // a selected tile's frame, in the look's ink
// From the top of the board's area.
constexpr float kFirstTileRow = 20.0f + kTile / 2.0f;
constexpr float kOperator = 180.0f;
// A pitch of 252 puts the four centres at -378, -126, 126 and 378. The action row's constants are
// chosen to line up with these.
constexpr float kOperatorPitch = kOperator + 72.0f;
constexpr float kOperatorCentre = 676.0f + kOperator / 2.0f;

// The board's timings: quick enough to keep up with a thumb, slow enough to see.
constexpr float kSlideSeconds = 0.18f;
constexpr float kMergePeak = 1.14f;
constexpr float kMergeSeconds = 0.09f;
constexpr Vector2 kPressedScale{0.92f, 0.92f};

// The look of a pressable board element: its picture in each mode, and the
// accent picture (repainted per game mode) when selected, with numerals in
// ink that turn light on the accent.
Highlight_Digit* AddHighlight(GameObject& object, Platform::Image& image, Platform::Text& label, Sprite shape,
                              PaletteToken normal) {
    auto* highlight = object.AddComponent<Highlight_Digit>();
    std::vector<HighlightableThemeIconData> looks;
    // One entry per palette, in palette order. The ink list below is built the same way, so one
    // theme index fits both.
    for (int theme = 0; theme < Palette::kPaletteCount; ++theme) {
        HighlightableThemeIconData look;
        look.LightIcon = ThemeSprite(shape, Palette::Get(normal, ThemeMode::Light, theme));
        look.DarkIcon = ThemeSprite(shape, Palette::Get(normal, ThemeMode::Dark, theme));
        // Taken from the light palette in both modes, so a selected element looks the same in
        // light and dark.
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
    // Comes after both lists are set, because it picks entry 0 from them.
    highlight->SwitchTheme(0, ThemeMode::Light);  // the scene's look before the controller speaks
    return highlight;
}

// Numerals and signs: recoloured by the highlight, so painted once here;
// long results shrink further than other texts.
Platform::Text* FaceLabel(GameObject& object, const char* glyph, float size) {
    // Left out of the usual theming, which would otherwise compete with the highlight over the
    // label's colour.
    return Kit::Label(object, glyph, {.size = size, .bold = true, .themed = false, .fitFloor = 0.4f});
}

// Makes one tile, with the slot counting left to right and then down. The face, the rims and the
// label are added from back to front, so the number lies on top. The behaviours share the tile's
// object, and the tile keeps a pointer to each one it has to start itself.
DigitElement* BuildTile(GameObject& board, int slot, const BuildContext& context) {
    // Slot 4, for example, gives 4 % 3 - 1 = 0 and 4 / 3 = 1, so it sits in the middle of the
    // second row at x 0 and y 160 + 328 = 488.
    const float x = (kTile + kTileGap) * static_cast<float>(slot % 3 - 1);
    const float y = kFirstTileRow + (kTile + kTileGap) * static_cast<float>(slot / 3);
    GameObject* go = Kit::Placed(board, "Digit" + std::to_string(slot), {0.5f, 0.0f}, {x, y}, {kTile, kTile});
    const Sprite shape = Sprite::RoundedRect(kTileRadius);
    auto* face = go->AddComponent<Platform::Image>(shape);
    face->SetPreserveAspect(false);
    Kit::AddImage(*Kit::Filled(*go, "Rim"), Sprite::RoundedRectOutline(kTileRadius, 4.0f),
                  PaletteToken::Outline);
    // Follows the same rounded edge as the thin rim but is 14 wide instead of 4, so it covers that
    // rim when shown.
    Platform::Image* selectionRim =
        Kit::AddImage(*Kit::Filled(*go, "SelectionRim"),
                      Sprite::RoundedRectOutline(kTileRadius, kSelectionRim), PaletteToken::Ink);
    // Starts empty, as the tile has no number until a level is loaded.
    Platform::Text* label = FaceLabel(*Kit::Filled(*go, "Label", 24.0f, 24.0f, 24.0f, 24.0f), "", 128.0f);

    auto* tile = go->AddComponent<DigitElement>();
    tile->_text = label;
    Highlight_Digit* highlight = AddHighlight(*go, *face, *label, shape, PaletteToken::Surface);
    highlight->SetSelectionRim(selectionRim);
    // Starts the tile unselected, once the picture, the inks and the selection rim are all in
    // place.
    highlight->SetState(false);
    tile->_highlight = highlight;
    auto* move = go->AddComponent<MoveBehaviour>();
    move->_duration = kSlideSeconds;
    tile->_moveBehaviour = move;
    auto* merge = go->AddComponent<MergeAnimationBehaviour>();
    merge->_scaleSize = kMergePeak;
    merge->_duration = kMergeSeconds;
    merge->_audio = AudioCue{context.Audio, Platform::ClipId::Merge};
    tile->_mergeExtension = merge;
    tile->_wrongOperationAnimation = go->AddComponent<WrongAnimationAnimationBehaviour>();
    AddPressLook(*tile, context);
    return tile;
}

// Makes one round operator. It has a highlight, a wrong-move animation and a press look like a
// tile, but no slide or merge, since operators stay where they are.
OperatorElement* BuildOperator(GameObject& board, int index, OperationMode mode, const char* name,
                               const char* glyph, const BuildContext& context) {
    // Subtracting 1.5 centres four operators around 0. With another count it would have to be half
    // of the count less one.
    const float x = kOperatorPitch * (static_cast<float>(index) - 1.5f);
    GameObject* go = Kit::Placed(board, name, {0.5f, 0.0f}, {x, kOperatorCentre}, {kOperator, kOperator});
    const Sprite shape = Sprite::Circle();
    auto* face = go->AddComponent<Platform::Image>(shape);
    Platform::Text* label = FaceLabel(*Kit::Filled(*go, "Sign", 20.0f, 10.0f, 20.0f, 20.0f), glyph, 112.0f);
    auto* op = go->AddComponent<OperatorElement>();
    // The mode decides what the operator does, and the solver's lookup is keyed by it; the glyph
    // is only what the player sees.
    op->_operationMode = mode;
    op->_highlight = AddHighlight(*go, *face, *label, shape, PaletteToken::SurfaceSunken);
    op->_wrongOperationAnimation = go->AddComponent<WrongAnimationAnimationBehaviour>();
    AddPressLook(*op, context);
    return op;
}

}  // namespace

// Adds the shared press feedback to any ButtonElement. The element must already be attached,
// because its game object is where the components go. Call it once per element, as each call adds
// a new animation and a new haptic component.
void AddPressLook(ButtonElement& element, const BuildContext& context) {
    GameObject& object = element.gameObject();
    auto* press = object.AddComponent<ClickAnimationBehaviour>();
    press->SetRect(&object);
    press->SetMinSize(kPressedScale);
    press->SetScaleDuration(0.08f);
    element._clickAnimation = press;
    element._pressSound = AudioCue{context.Audio, Platform::ClipId::Tap, 0.8f};
    object.AddComponent<ButtonExtension_SelectionHaptic>()->SetButton(&element);
}

// Returns the level, the input and the highlights for the other builders to connect to. Root
// should be inactive, because the components are linked only after they have been added.
Board BuildBoard(GameObject& root, const BuildContext& context) {
    Board parts;
    // Gets no position here; Arrange in LevelScreen.cpp places and scales it for each orientation.
    GameObject* boardObject = Kit::Child(root, "Board");
    parts.Entity = boardObject->AddComponent<LevelEntity>();
    parts.Input = boardObject->AddComponent<LevelExtension_Input>();
    // The level and the input point at each other, so both must exist before either link is made.
    parts.Input->_level = parts.Entity;
    parts.Input->_wrongSound = AudioCue{context.Audio, Platform::ClipId::WrongMove};
    parts.Entity->_input = parts.Input;
    boardObject->AddComponent<Game::Behaviours::BoardAnnouncerBehaviour>()->_level = parts.Entity;
    // The order of building is the order in the level's list, so list index and place on the board
    // agree.
    for (int slot = 0; slot < 6; ++slot) {
        DigitElement* tile = BuildTile(*boardObject, slot, context);
        parts.Entity->_digitEntities.emplace_back(tile);
        // BuildTile has already set the tile's highlight, which this reads back. Tiles come first
        // in the list, then operators.
        parts.Highlights.emplace_back(tile->HighlightExtension());
    }
    struct OperatorTile {
        OperationMode mode;
        const char* name;
        const char* glyph;
    };
    // The signs outside ASCII are written as escaped bytes, so they do not depend on the encoding
    // of the source file. The loop below and the centring in BuildOperator both count on four
    // entries.
    static constexpr OperatorTile kOperators[] = {
        {OperationMode::Add, "OperatorAdd", "+"},
        {OperationMode::Substract, "OperatorSubtract", "\xE2\x88\x92"},
        {OperationMode::Multiply, "OperatorMultiply", "\xC3\x97"},
        {OperationMode::Divide, "OperatorDivide", "\xC3\xB7"}};
    for (int i = 0; i < 4; ++i) {
        OperatorElement* op = BuildOperator(*boardObject, i, kOperators[i].mode, kOperators[i].name,
                                            kOperators[i].glyph, context);
        parts.Entity->_operators.emplace_back(op);
        parts.Highlights.emplace_back(op->HighlightExtension());
    }
    return parts;
}

}  // namespace App::LevelScreenParts
