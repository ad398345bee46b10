/*
 * Builds the moves list on the sliding frame. The panel component joins the root and is wired to
 * the frame, then receives the two parts the frame knows nothing of: a template row with a bold
 * label, and a text for a list without moves.
 */
#include "app/assembly/hints/YourMovesPanelView.h"

#include "app/assembly/hints/SlidingSheet.h"
#include "app/assembly/kit/ScreenKit.h"
#include "hints/YourMovesElementBehaviour.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

YourMovesPanelView YourMovesPanelView::Build(GameObject& layer, const BuildContext&) {
    const Kit::SlidingSheet sheet =
        Kit::SlidingSheet::Build(layer, "YourMovesPanel", "Your moves", "YourMovesCloseButton");
    auto* panel = sheet.Root->AddComponent<Game::Behaviours::YourMovesElementBehaviour>();
    sheet.Wire(*panel);

    GameObject* row = sheet.Template("MoveRow");
    Kit::Label(*row, "", Kit::Strong(64.0f));
    panel->_textTemplate = row;

    GameObject* empty = Kit::Child(*sheet.Sheet, "NoMovesText");
    // Takes the same top and height as the frame's row container, 230 and 140, so the text stands
    // where the first row would.
    Platform::UiLayout::TopBand(empty->transform(), Kit::SlidingSheet::kHeaderHeight,
                                Kit::SlidingSheet::kRowHeight);
    Kit::Label(*empty, "No moves yet", {.size = Layout::BodyText, .ink = PaletteToken::Muted});
    empty->SetActive(false);
    panel->_emptyText = empty;

    YourMovesPanelView view;
    view.Root = sheet.Root;
    view.Panel = panel;
    return view;
}

}  // namespace App
