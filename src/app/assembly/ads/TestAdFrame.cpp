/*
 * Builds the screen shared by the app-open, interstitial and rewarded test ads. Everything hangs
 * off one closed root: the ad mark and close button on top, the creative in the middle, a detail
 * line below. The overlay component is added once its three parts exist and receives them through
 * its fields. Its timing is left to the caller, which writes the delay or reward seconds into the
 * returned frame's Overlay.
 */
#include "app/assembly/ads/TestAdFrame.h"

#include "app/assembly/kit/ScreenKit.h"
#include "platform/ads/TestAdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/UiTree.h"
#include "play/FreezeTimeBehaviour.h"
#include "screens/StackedPanel.h"

namespace App {

namespace {

using namespace Kit;
namespace Layout = Game::Presentation::Layout;
using Platform::GameObject;
using Platform::IconId;
using Platform::TextAlign;

constexpr float kTopRow = 110.0f;
constexpr Vector2 kCreativeSize{880.0f, 980.0f};
// Y grows downwards, so this lifts the creative: on a layer 1920 high its centre is at 900 and it
// spans 410 to 1390, clear of the detail line at 1640.
constexpr float kCreativeOffsetY = -60.0f;
constexpr float kDetailTop = 1640.0f;

}  // namespace

TestAdFrame TestAdFrame::Build(GameObject& layer, const std::string& name, const std::string& headline,
                               bool countdownInCreative) {
    TestAdFrame frame;
    frame.Root = Child(layer, name);
    frame.Root->SetActive(false);
    Platform::UiLayout::Stretch(frame.Root->transform());
    // Under an ad the game stands still, as under any full-screen ad of a phone.
    frame.Root->AddComponent<Game::Behaviours::FreezeTimeBehaviour>();
    Paint(*frame.Root->AddComponent<Platform::InputBlocker>(), PaletteToken::Background);

    GameObject* mark =
        Placed(*frame.Root, "AdMark", {0.0f, 0.0f}, {Layout::BarEdgeInset + 20.0f, kTopRow}, {140.0f, 72.0f});
    Surface(*mark, PaletteToken::SurfaceSunken, 36.0f);
    AddImage(*Filled(*mark, "Rim"), Platform::Sprite::RoundedRectOutline(36.0f, 3.0f), PaletteToken::Outline);
    Label(*Filled(*mark, "Text"), "Ad", Strong(Layout::CaptionText, PaletteToken::Muted));

    Platform::Button* close = IconButton(*frame.Root, "AdCloseButton", IconId::Close, {1.0f, 0.0f},
                                         {-Layout::BarEdgeInset, kTopRow});
    // Hidden separately from the root, so opening the ad does not bring the button up with it; it
    // has to be activated on its own.
    close->gameObject().SetActive(false);

    frame.Creative = Placed(*frame.Root, "Creative", {0.5f, 0.5f}, {0.0f, kCreativeOffsetY}, kCreativeSize);
    Surface(*frame.Creative, PaletteToken::AccentClassic);
    Icon(*frame.Creative, "Logo", IconId::Tiles, {0.5f, 0.0f}, {0.0f, 260.0f}, 260.0f,
         PaletteToken::InkOnAccent);
    Label(*Row(*frame.Creative, "Headline", 460.0f, {Layout::CardContentWidth, 120.0f}), headline,
          Strong(Layout::TitleText, PaletteToken::InkOnAccent));
    Label(*Row(*frame.Creative, "Tagline", 590.0f, {Layout::CardContentWidth, 80.0f}),
          "Six numbers, one target.", Strong(Layout::BodyText, PaletteToken::InkOnAccent));

    // Either way there is exactly one countdown text, and it starts empty. In the creative it
    // takes the row from 760 to 870 of the card's 980. In the top row its box is 380 wide and
    // centred 260 left of the close button's position, so the right-aligned text ends 70 short of
    // that point.
    if (countdownInCreative)
        frame.Countdown =
            Label(*Row(*frame.Creative, "Countdown", 760.0f, {Layout::CardContentWidth, 110.0f}), "",
                  Strong(64.0f, PaletteToken::InkOnAccent));
    else
        frame.Countdown = Label(*Placed(*frame.Root, "Countdown", {1.0f, 0.0f},
                                        {-Layout::BarEdgeInset - 260.0f, kTopRow}, {380.0f, 72.0f}),
                                "",
                                {.size = Layout::CaptionText,
                                 .bold = true,
                                 .ink = PaletteToken::Muted,
                                 .align = TextAlign::Right});

    Platform::Text* detail = TextRow(*frame.Root, "AdDetail", kDetailTop, 72.0f, "", Caption());
    // Widens the row beyond the card's content width. The setter takes both dimensions, so the
    // height of 72 is given again.
    detail->transform().SetSizeDelta({Layout::CardContentWidth + 120.0f, 72.0f});

    frame.Overlay = frame.Root->AddComponent<Platform::Ads::TestAdOverlay>();
    frame.Overlay->_closeButton = close;
    frame.Overlay->_countdownText = frame.Countdown;
    frame.Overlay->_detailText = detail;

    // Escape closes it once a tap could.
    auto* stacked = frame.Root->AddComponent<Game::Behaviours::StackedPanel>();
    // Going back presses the same button a tap does, so both ways out run the same handlers and
    // the root is not closed behind the overlay's back.
    stacked->_backRule = Game::Behaviours::BackRule::PressButton;
    stacked->_backButton = close;
    return frame;
}

}  // namespace App
