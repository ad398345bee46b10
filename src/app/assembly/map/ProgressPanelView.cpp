/*
 * Puts the progress map's card together and wires its controller. The popup frame comes first,
 * since everything else hangs from its root or card. The chapter label, picker, level cells, Key
 * counter and statistics follow, and the pointers those steps return are handed to one
 * ProgressPanel on the root. A list of accented graphics travels through the build as well, until
 * ModeAccentBehaviour takes its entries. The returned view refers to these same objects.
 */
#include "app/assembly/map/ProgressPanelView.h"

#include "app/assembly/BuildContext.h"
#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/map/ProgressPanelParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "play/ModeAccentBehaviour.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "progress/map/ChapterListBank.h"
#include "progress/map/LevelElement.h"
#include "progress/map/ProgressPanel.h"
#include "progress/map/TwoElementScroll.h"

namespace App {

using namespace Game::Behaviours;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
namespace Parts = ProgressPanelParts;

// Clear of the Key counter and its badge at the row's end.
constexpr float kChapterTextWidth = 290.0f;

ProgressPanelView ProgressPanelView::Build(GameObject& layer, const BuildContext& context) {
    // The map stops the game (a countdown waits) while the player browses.
    const Kit::PopupFrame p =
        Kit::PopupFrame::Build(layer, {.id = "ProgressPanel",
                                       .cardHeight = Parts::kCardHeight,
                                       .cardWidth = Parts::kCardWidth,
                                       .title = ProgressPanel::ModeTitle(GameMode::Classic),
                                       .freezesGame = true,
                                       .closeButtonName = "ProgressCloseButton",
                                       .back = BackRule::PressButton});
    GameObject& card = *p.Card;
    // Kept clear of the close button in the corner.
    p.Title->gameObject().SetName("ProgressTitleText");
    p.Title->transform().SetSizeDelta({620.0f, Game::Presentation::Layout::CardTitleHeight});

    // The pivot is the label's left middle, so it starts at x 300 (48 + 220 + 32), in line with
    // the level grid, and is centred on y 275 (230 + 90 / 2). At 290 wide it ends at x 590.
    Platform::Text* chapterText =
        Kit::Label(*Kit::Placed(card, "ProgressChapterText", {0.0f, 0.0f},
                                {Parts::kGridLeft, Parts::kBodyTop + Parts::kChapterRowHeight / 2.0f},
                                {kChapterTextWidth, 80.0f}, {0.0f, 0.5f}),
                   "Chapter 1", {.size = 56.0f, .bold = true, .align = Platform::TextAlign::Left});
    const Parts::Picker picker = Parts::BuildPicker(card);
    // Starts with the picker's band, and BuildLevelCells appends the cells' frontier marks to the
    // same vector. Both have to be in before the loop that fills the accent behaviour, which goes
    // through the entries once.
    std::vector<Platform::Graphic*> accented{picker.Band->GetComponent<Platform::Graphic>()};
    const std::vector<LevelElement*> cells = Parts::BuildLevelCells(card, accented);
    const Parts::KeyCounter key = Parts::BuildKeyCounter(card);
    Parts::BuildStatsStrip(card);

    // Last, over the whole layer: nothing is tapped while a replay gets under way.
    GameObject* blocker = Kit::Filled(*p.Root, "ProgressInputBlocker");
    blocker->AddComponent<Platform::InputBlocker>();
    // Starts switched off: left active, it would cover the card from the outset, close button
    // included.
    blocker->SetActive(false);

    auto* panel = p.Root->AddComponent<ProgressPanel>();
    panel->_themes = Palette::Themes(PaletteToken::InkOnAccent);
    panel->_chapterContainer = p.Root;
    panel->_containerAnimation = p.Animation;
    for (LevelElement* cell : cells) panel->_levels.emplace_back(cell);
    panel->_chapterText = chapterText;
    panel->_modeTitleText = p.Title;
    panel->_chapterBank = picker.Bank;
    // Build does not look at the number of chapters, so the panel is given both scrollers, along
    // with the one band that serves behind them.
    panel->_circularScroll = picker.List;
    panel->_twoElementScroll = picker.Two;
    panel->_focusBackgroundRect = picker.Band;
    panel->_colorMaskMaterial = picker.Material;
    panel->_pickerSound.Output = context.Audio;
    panel->_keyElement = key.Root;
    panel->_minusOneAnimation = key.MinusOne;
    panel->_inputBlocker = blocker;

    auto* accent = p.Root->AddComponent<ModeAccentBehaviour>();
    for (Platform::Graphic* graphic : accented) accent->_accentGraphics.emplace_back(graphic);

    ProgressPanelView view;
    view.Root = p.Root;
    view.Card = p.Card;
    view.Panel = panel;
    view.Accent = accent;
    view.ChapterList = picker.List;
    view.TwoChapters = picker.Two;
    for (LevelElement* cell : cells) view.Levels.emplace_back(cell);
    view.CloseButton = p.Close;
    return view;
}

}  // namespace App
