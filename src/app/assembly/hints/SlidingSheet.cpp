/*
 * Builds the closed frame of a bottom sheet and hands its parts to the panel component that drives
 * it. Build comes first, because Wire and Template use the pointers it fills. The caller then adds
 * its panel component to the root, passes it to Wire, and puts its row templates on the inactive
 * shelf. Frame and panel take their heights from the same constants, so the two agree.
 */
#include "app/assembly/hints/SlidingSheet.h"

#include "app/assembly/kit/ScreenKit.h"
#include "hints/SlidingPanelBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/UiTree.h"
#include "screens/PanelBehaviour.h"
#include "screens/StackedPanel.h"

namespace App::Kit {

namespace Layout = Game::Presentation::Layout;
using Platform::GameObject;

namespace {

constexpr float kLine = 4.0f;
constexpr float kTitleTop = 60.0f;

}  // namespace

SlidingSheet SlidingSheet::Build(GameObject& layer, const std::string& id, const std::string& title,
                                 const std::string& closeButtonName) {
    SlidingSheet s;
    s.Root = Child(layer, id);
    s.Root->SetActive(false);
    Platform::UiLayout::Stretch(s.Root->transform());
    s.Root->AddComponent<Game::Behaviours::PanelBehaviour>(id);
    auto* stacked = s.Root->AddComponent<Game::Behaviours::StackedPanel>();

    s.Blackness = Filled(*s.Root, "Blackness");
    s.Blackness->SetActive(false);
    Paint(*s.Blackness->AddComponent<Platform::InputBlocker>(), PaletteToken::Scrim);

    // Top edge on the screen's bottom edge while closed; it slides up by its height.
    s.Sheet = Child(*s.Root, "Sheet");
    Platform::RectTransform& sheet = s.Sheet->transform();
    sheet.SetAnchorMin({0.0f, 1.0f});
    sheet.SetAnchorMax({1.0f, 1.0f});
    sheet.SetPivot({0.5f, 0.0f});
    // The anchors already span the parent's width, so a width delta of 0 means full width. The
    // height has room for one row: 230 + 140 + 90 = 460.
    sheet.SetSizeDelta({0.0f, kHeaderHeight + kRowHeight + kFooterHeight});
    sheet.SetAnchoredPosition({0.0f, 0.0f});
    // Taps on the sheet stay on it.
    AddImage(
        *s.Sheet,
        Platform::Sprite::RoundedRect(Platform::CornerRadii(Layout::CardRadius, Layout::CardRadius, 0, 0)),
        PaletteToken::Surface, true);

    Label(*Placed(*s.Sheet, "Title", {0.5f, 0.0f}, {0.0f, kTitleTop}, {Layout::CardContentWidth, 100.0f},
                  {0.5f, 0.0f}),
          title, Kit::Title());
    // The button is placed by its centre: 60 + 50 = 110 is the middle of the 100-high title row,
    // which runs from 60 to 160.
    s.Close = IconButton(*s.Sheet, closeButtonName, Platform::IconId::Close, {1.0f, 0.0f},
                         {-Layout::CardCloseInset, kTitleTop + 50.0f});
    stacked->_backRule = Game::Behaviours::BackRule::PressButton;
    stacked->_backButton = s.Close;

    // Centred at 230 - 40 = 190, which is 30 below the title row and 40 above the first row.
    s.TitleSeparator =
        Placed(*s.Sheet, "TitleSeparator", {0.5f, 0.0f}, {0.0f, kHeaderHeight - 40.0f}, {1000.0f, kLine});
    AddImage(*s.TitleSeparator, Platform::Sprite::Rectangle(), PaletteToken::Outline);

    s.Container = Child(*s.Sheet, "Rows");
    Platform::RectTransform& rows = s.Container->transform();
    rows.SetAnchorMin({0.0f, 0.0f});
    rows.SetAnchorMax({1.0f, 0.0f});
    rows.SetPivot({0.5f, 0.0f});
    // Both anchors lie on the sheet's top edge, so the offsets are plain distances from it: the
    // container runs from 230 to 370, 70 in from each side.
    rows.SetOffsetMin({kSideInset, kHeaderHeight});
    rows.SetOffsetMax({-kSideInset, kHeaderHeight + kRowHeight});

    s.Templates = Child(*s.Sheet, "Templates");
    s.Templates->SetActive(false);
    s.Separator = Placed(*s.Templates, "Separator", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kLine});
    AddImage(*s.Separator, Platform::Sprite::Rectangle(), PaletteToken::Outline);
    return s;
}

// Sets only what the frame owns. Row templates and other fields of a derived panel remain for the
// caller to set.
void SlidingSheet::Wire(Game::Behaviours::SlidingPanelBehaviour& panel) const {
    panel._rect = Sheet;
    panel._container = Container;
    panel._closeButton = Close;
    panel._separatorTemplate = Separator;
    panel._blackness = Blackness;
    panel._titleSeperator = TitleSeparator;
    panel._rowHeight = kRowHeight;
    panel._headerHeight = kHeaderHeight;
    panel._footerHeight = kFooterHeight;
}

// Const because the frame's pointers stay the same, though the shelf gains a child on each call.
GameObject* SlidingSheet::Template(const std::string& name) const {
    GameObject* row = Placed(*Templates, name, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kRowHeight});
    return row;
}

}  // namespace App::Kit
