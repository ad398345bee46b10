/*
 * Builds the how-to-play card: a worked sum at the top, four lines of rules under it, and a close
 * button. The helpers place their rows from the card's top by the constants below, from which the
 * card's height is also computed. Build then registers the close button with the frame and gives
 * it, the root and the frame's animation to the controller that runs the panel.
 */
#include "app/assembly/hints/InstructionsPanelView.h"

#include <string>

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "hints/InstructionsController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;

constexpr float kExampleTop = 250.0f;
constexpr float kTile = 124.0f;
constexpr float kLinesTop = 440.0f;
constexpr float kLineHeight = 150.0f;
constexpr float kLinePitch = 172.0f;
constexpr float kLineIcon = 72.0f;
constexpr float kLineTextLeft = 120.0f;
// Sizes the card but does not drive the calls in Build, which are written out one by one. A fifth
// line needs both this count and another call.
constexpr int kLineCount = 4;
// 440 + 172 * 4 + 60 = 1188, so each added line makes the card 172 taller.
constexpr float kCardHeight = kLinesTop + kLinePitch * kLineCount + 60.0f;

// A small number tile of the example.
void Tile(GameObject& row, const std::string& name, float x, const std::string& number, PaletteToken fill,
          PaletteToken ink) {
    Kit::NumberTile(row, name, x, kTile, number, fill, Kit::Strong(64.0f, ink), 10.0f);
}

// 9 + 6 -> 15, drawn as the board shows it.
void Example(GameObject& card) {
    // The five parts stand 150 apart, from -300 to 300. A tile reaches 62 from its centre and a
    // sign 48, which leaves 40 between neighbours.
    GameObject* row = Kit::Row(card, "Example", kExampleTop, {Layout::CardContentWidth, kTile});
    Tile(*row, "First", -300.0f, "9", PaletteToken::SurfaceSunken, PaletteToken::Ink);
    GameObject* op = Kit::Placed(*row, "Operator", {0.5f, 0.5f}, {-150.0f, 0.0f}, {96.0f, 96.0f});
    Kit::AddImage(*op, Sprite::Circle(), PaletteToken::SurfaceSunken);
    Kit::Icon(*op, "Icon", IconId::Plus, {0.5f, 0.5f}, {0.0f, 0.0f}, 52.0f, PaletteToken::Ink);
    Tile(*row, "Second", 0.0f, "6", PaletteToken::SurfaceSunken, PaletteToken::Ink);
    Kit::Label(*Kit::Placed(*row, "Equals", {0.5f, 0.5f}, {150.0f, 0.0f}, {96.0f, 96.0f}), "=",
               Kit::Strong(72.0f, PaletteToken::Muted));
    Tile(*row, "Result", 300.0f, "15", PaletteToken::AccentClassic, PaletteToken::InkOnAccent);
}

// One line of the rules: an icon, then the text beside it.
void Line(GameObject& card, int index, IconId icon, PaletteToken iconInk, const char* text) {
    // Names count from 1 but positions from 0: index 0 is "Line1" at 440, index 3 is "Line4" at
    // 440 + 516 = 956.
    GameObject* row =
        Kit::Row(card, "Line" + std::to_string(index + 1), kLinesTop + kLinePitch * static_cast<float>(index),
                 {Layout::CardContentWidth, kLineHeight});
    // The icon covers 6 to 78 from the left, clear of the text that starts at 120.
    Kit::Icon(*row, "Icon", icon, {0.0f, 0.5f}, {kLineIcon / 2.0f + 6.0f, 0.0f}, kLineIcon, iconInk);
    GameObject* words = Kit::Filled(*row, "Text", kLineTextLeft, 0.0f, 0.0f, 0.0f);
    // Wrapping is needed because the rules are sentences too long for one row at this size.
    Kit::Label(*words, text,
               {.size = 46.0f, .ink = PaletteToken::Ink, .align = Platform::TextAlign::Left, .wrap = true});
}

}  // namespace

InstructionsPanelView InstructionsPanelView::Build(GameObject& layer, const BuildContext&) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(
        layer,
        {.id = "InstructionsPanel", .cardHeight = kCardHeight, .title = "How to play", .freezesGame = false});
    GameObject& card = *p.Card;
    Example(card);
    Line(card, 0, IconId::Plus, PaletteToken::AccentClassic,
         "Tap a number, an operator, then another number: the two merge into the result.");
    Line(card, 1, IconId::Check, PaletteToken::AccentMoves,
         "Reach the target number to finish the level. Undo takes a move back.");
    Line(card, 2, IconId::Star, PaletteToken::Gold,
         "Right on target earns 4 stars, fewer the further off. Close enough? Tap Submit.");
    Line(card, 3, IconId::Timer, PaletteToken::AccentCountdown,
         "Moves mode gives you a budget of moves, Countdown a time limit.");

    // Anchored to the card's top right corner, so the inset is negative across and positive down.
    Platform::Button* close = Kit::IconButton(card, "InstructionsCloseButton", IconId::Close, {1.0f, 0.0f},
                                              {-Layout::CardCloseInset, Layout::CardCloseInset});
    // The frame was given no close button name, so this button is registered by hand, both as the
    // primary one and as the one for going back. Without these calls the frame would not know of
    // it.
    p.SetPrimary(close);
    p.SetBackButton(close);
    auto* controller = p.Root->AddComponent<Game::Controllers::InstructionsController>();
    controller->CloseButton = close;
    // The controller sits on the same root that it is given as ParentCanvas.
    controller->ParentCanvas = p.Root;
    controller->_animation = p.Animation;

    InstructionsPanelView view;
    view.Root = p.Root;
    view.Controller = controller;
    return view;
}

}  // namespace App
