/*
 * Builds the bottom card that the consent popup and the pre-prompt share. Build makes the closed
 * root, its surface, rim and message; AddButton then places buttons on that root, so it must come
 * after Build. Both work from the same button constants, which keeps the message clear of the
 * buttons.
 */
#include "app/assembly/ads/AdSheet.h"

#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::Sprite;

// Under the playing screen's lowest row of buttons, over the banner's band.
constexpr float kHeight = 150.0f;
constexpr float kInset = 24.0f;
constexpr float kBottomGap = 10.0f;
constexpr Kit::Vector2 kButtonSize{230.0f, 104.0f};
constexpr float kButtonGap = 20.0f;
constexpr int kButtonSlots = 2;

}  // namespace

AdSheet AdSheet::Build(GameObject& layer, const std::string& name, const std::string& message) {
    AdSheet sheet;
    sheet.Root = Kit::Child(layer, name);
    sheet.Root->SetActive(false);
    Platform::RectTransform& t = sheet.Root->transform();
    // Anchored to both sides along the bottom edge, the width is the layer's plus the size delta:
    // on a layer 1080 wide, 1080 - 48 = 1032. Y grows downwards, so the negative gap lifts the
    // card.
    t.SetAnchorMin({0.0f, 1.0f});
    t.SetAnchorMax({1.0f, 1.0f});
    t.SetPivot({0.5f, 1.0f});
    t.SetSizeDelta({-2.0f * kInset, kHeight});
    t.SetAnchoredPosition({0.0f, -kBottomGap});
    // The card takes the taps that land on it, and only those.
    Kit::AddImage(*sheet.Root, Sprite::RoundedRect(Layout::CardRowRadius), PaletteToken::Surface, true);
    Kit::AddImage(*Kit::Filled(*sheet.Root, "Rim"), Sprite::RoundedRectOutline(Layout::CardRowRadius, 3.0f),
                  PaletteToken::Outline);

    // Room for both slots is kept even if one button is added: 2 * 230 + 20 = 480, so the text
    // ends 480 + 40 + 16 = 536 from the right edge.
    const float buttons = kButtonSlots * kButtonSize.x + (kButtonSlots - 1) * kButtonGap;
    sheet.Message = Kit::Label(
        *Kit::Filled(*sheet.Root, "Message", 36.0f, 14.0f, buttons + 2.0f * kButtonGap + 16.0f, 14.0f),
        message, {.size = 38.0f, .ink = PaletteToken::Ink, .align = Platform::TextAlign::Left, .wrap = true});
    return sheet;
}

Platform::Button* AdSheet::AddButton(const std::string& name, const std::string& caption, int slot,
                                     bool primary) const {
    // Centre of the button, measured from the card's right edge: slot 0 gives -135, slot 1 gives
    // -385. Slot 1 thus reaches to -500, 36 short of the message; a slot 2 would cover the text.
    const float x =
        -kButtonGap - kButtonSize.x / 2.0f - static_cast<float>(slot) * (kButtonSize.x + kButtonGap);
    GameObject* object = Kit::Placed(*Root, name, {1.0f, 0.5f}, {x, 0.0f}, kButtonSize);
    const Kit::ButtonKind kind = primary ? Kit::ButtonKind::Primary : Kit::ButtonKind::Secondary;
    Platform::Button* button =
        Kit::MakeButton(*object, Sprite::RoundedRect(kButtonSize.y / 2.0f), Kit::FillOf(kind));
    Kit::Label(*Kit::Filled(*object, "Caption", 16.0f, 0.0f, 16.0f, 0.0f), caption,
               Kit::Strong(44.0f, Kit::InkOf(kind)));
    return button;
}

}  // namespace App
