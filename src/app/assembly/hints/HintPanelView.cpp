/*
 * Builds the hint panel from a sliding sheet and three row templates: a revealed step, the next
 * step with its unlock button, and a locked step. The templates are made on the sheet's hidden
 * shelf and handed to the panel component, so none of them is a visible row itself. Each row
 * function adds its own behaviour and fills in the texts and icons that behaviour works on.
 */
#include "app/assembly/hints/HintPanelView.h"

#include "app/assembly/hints/SlidingSheet.h"
#include "app/assembly/kit/ScreenKit.h"
#include "hints/HintElementBehaviour.h"
#include "hints/HintStepElementBehaviour.h"
#include "hints/NextHintStepElementBehaviour.h"
#include "hints/UnlockNextHintButtonBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;

constexpr float kBadge = 92.0f;
// Centre of the badge from the row's left edge: 92 / 2 + 8 = 54, so the badge spans 8 to 100.
constexpr float kBadgeX = kBadge / 2.0f + 8.0f;
constexpr Platform::Vector2 kUnlockSize{390.0f, 108.0f};

// The step's number in a round badge at the row's left.
Platform::Text* IndexBadge(GameObject& row, PaletteToken fill, PaletteToken ink) {
    GameObject* badge = Kit::Placed(row, "Index", {0.0f, 0.5f}, {kBadgeX, 0.0f}, {kBadge, kBadge});
    Kit::AddImage(*badge, Platform::Sprite::Circle(), fill);
    // The "1" is a placeholder; the caller stores the returned text in its row's behaviour, so the
    // number can be set per row.
    return Kit::Label(*Kit::Filled(*badge, "Number", 12.0f, 12.0f, 12.0f, 12.0f), "1",
                      Kit::Strong(48.0f, ink));
}

// Template for a step already shown. The accent badge sets it apart from the sunken badges of the
// other two rows.
GameObject* RevealedRow(const Kit::SlidingSheet& sheet) {
    GameObject* row = sheet.Template("StepRow");
    auto* step = row->AddComponent<HintStepElementBehaviour>();
    step->_indexText = IndexBadge(*row, PaletteToken::AccentClassic, PaletteToken::InkOnAccent);
    // The row's own text is the step, so a look at the row reads it.
    step->_operationText = Kit::Label(*row, "", Kit::Strong(64.0f));
    return row;
}

// Template for the step on offer: badge and caption on the left, the unlock button on the right.
// The caption starts at 92 + 40 = 132, which is 32 past the badge.
GameObject* NextRow(const Kit::SlidingSheet& sheet) {
    GameObject* row = sheet.Template("NextRow");
    Kit::Label(*row, "", Kit::Strong(64.0f));
    auto* next = row->AddComponent<NextHintStepElementBehaviour>();
    next->_indexText = IndexBadge(*row, PaletteToken::SurfaceSunken, PaletteToken::Ink);
    Kit::Label(
        *Kit::Placed(*row, "Caption", {0.0f, 0.5f}, {kBadge + 40.0f, 0.0f}, {300.0f, 80.0f}, {0.0f, 0.5f}),
        "Next step",
        {.size = Layout::BodyText, .ink = PaletteToken::Muted, .align = Platform::TextAlign::Left});

    // Placed by its centre, so moving it left by half its width (195) puts its right edge flush
    // with the row's.
    GameObject* buttonObject =
        Kit::Placed(*row, "UnlockNextHintButton", {1.0f, 0.5f}, {-kUnlockSize.x / 2.0f, 0.0f}, kUnlockSize);
    // A corner radius of half the height, 54, makes the ends fully round.
    Platform::Button* button =
        Kit::MakeButton(*buttonObject, Platform::Sprite::RoundedRect(kUnlockSize.y / 2.0f),
                        Kit::FillOf(Kit::ButtonKind::Primary));
    Kit::Label(
        *Kit::Placed(*buttonObject, "Caption", {0.0f, 0.5f}, {44.0f, 0.0f}, {170.0f, 80.0f}, {0.0f, 0.5f}),
        "Reveal",
        {.size = 46.0f, .bold = true, .ink = PaletteToken::InkOnAccent, .align = Platform::TextAlign::Left});
    // Its cost after the caption: a Hint, or the coins of one.
    GameObject* cost =
        Kit::Placed(*buttonObject, "Cost", {0.0f, 0.5f}, {214.0f, 0.0f}, {150.0f, 80.0f}, {0.0f, 0.5f});
    // Both icons take the same spot, 0 to 52 within the cost box, so they are meant to be shown
    // one at a time; the cost text starts at 60, clear of either.
    Platform::Image* hintIcon = Kit::Icon(*cost, "RevealHintIcon", IconId::Hint, {0.0f, 0.5f}, {26.0f, 0.0f},
                                          52.0f, PaletteToken::InkOnAccent);
    Platform::Image* coinIcon = Kit::Icon(*cost, "RevealCoinIcon", IconId::Coin, {0.0f, 0.5f}, {26.0f, 0.0f},
                                          52.0f, PaletteToken::InkOnAccent);
    Platform::Text* costText = Kit::Label(
        *Kit::Placed(*cost, "RevealCostText", {0.0f, 0.5f}, {60.0f, 0.0f}, {90.0f, 70.0f}, {0.0f, 0.5f}), "1",
        {.size = 44.0f, .bold = true, .ink = PaletteToken::InkOnAccent, .align = Platform::TextAlign::Left});
    auto* unlock = buttonObject->AddComponent<UnlockNextHintButtonBehaviour>();
    unlock->_button = button;
    unlock->_costText = costText;
    // The behaviour gets the icons' objects rather than their images, so a whole icon can be
    // switched on or off.
    unlock->_hintCostIcon = &hintIcon->gameObject();
    unlock->_coinCostIcon = &coinIcon->gameObject();
    next->_hintButton = unlock;
    return row;
}

// Uses the same step behaviour as a revealed row, with a muted badge. The lock sits in the middle
// of the row, where the step text is also drawn, so that text starts empty.
GameObject* LockedRow(const Kit::SlidingSheet& sheet) {
    GameObject* row = sheet.Template("LockedRow");
    auto* step = row->AddComponent<HintStepElementBehaviour>();
    step->_indexText = IndexBadge(*row, PaletteToken::SurfaceSunken, PaletteToken::Muted);
    step->_operationText = Kit::Label(*row, "", Kit::Strong(64.0f));
    Kit::Icon(*row, "Lock", IconId::Lock, {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f, PaletteToken::Muted);
    return row;
}

}  // namespace

HintPanelView HintPanelView::Build(GameObject& layer, const BuildContext&) {
    const Kit::SlidingSheet sheet = Kit::SlidingSheet::Build(layer, "HintPanel", "Hints", "HintCloseButton");
    auto* panel = sheet.Root->AddComponent<HintElementBehaviour>();
    sheet.Wire(*panel);
    panel->_stepTemplate = RevealedRow(sheet);
    panel->_nextStepTemplate = NextRow(sheet);
    panel->_lockedTemplate = LockedRow(sheet);

    // The panel is handed out with the root because its level is not set here.
    HintPanelView view;
    view.Root = sheet.Root;
    view.Panel = panel;
    return view;
}

}  // namespace App
