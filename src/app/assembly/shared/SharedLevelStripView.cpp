/*
 * Lays a strip with a label and a return button over the top bar. The tree goes from a host that
 * fits the safe area, through a band as high as the top bar, to the strip itself. The behaviour
 * sits on the host and receives the strip, label and button, so it can stay awake while the strip
 * is hidden.
 */
#include "app/assembly/shared/SharedLevelStripView.h"

#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SafeAreaFit.h"
#include "platform/ui/UiTree.h"
#include "play/SharedLevelStripBehaviour.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

// From just past the home button to the settings: over the level caption and the coins.
constexpr float kLeft = Layout::BarEdgeInset + Layout::IconButtonSize / 2.0f + 12.0f;
constexpr float kInset = 12.0f;
constexpr Platform::Vector2 kBackSize{220.0f, 96.0f};

}  // namespace

SharedLevelStripView SharedLevelStripView::Build(GameObject& layer, const BuildContext&) {
    GameObject* root = Kit::Filled(layer, "SharedLevel");
    root->AddComponent<Platform::SafeAreaFit>();
    GameObject* band = Kit::Child(*root, "SharedLevelBand");
    Platform::UiLayout::TopBand(band->transform(), 0.0f, Layout::TopBarHeight);
    GameObject* strip =
        Kit::Filled(*band, "SharedLevelStrip", kLeft, kInset, Layout::BarTrailingReserve, kInset);
    // Catches touches across the whole strip, so that a press beside the button does not reach the
    // controls underneath.
    Kit::Surface(*strip, PaletteToken::SurfaceSunken)->SetRaycastTarget(true);

    // The right inset keeps the text clear of the button: 220 + 40 = 260, made up of the button's
    // width and a margin of 20 on either side of it.
    GameObject* labelObject = Kit::Filled(*strip, "SharedLevelLabel", 32.0f, 0.0f, kBackSize.x + 40.0f, 0.0f);
    Platform::Text* label = Kit::Label(*labelObject, "Shared level",
                                       {.size = 44.0f, .bold = true, .align = Platform::TextAlign::Left});

    // Anchored to the right edge by its centre, so half the width is added to the margin: -20 -
    // 110 = -130.
    GameObject* backObject =
        Kit::Placed(*strip, "MyGameButton", {1.0f, 0.5f}, {-20.0f - kBackSize.x / 2.0f, 0.0f}, kBackSize);
    Platform::Button* back = Kit::MakeButton(*backObject, Platform::Sprite::RoundedRect(40.0f),
                                             Kit::FillOf(Kit::ButtonKind::Primary));
    Kit::Label(*Kit::Filled(*backObject, "Caption"), "My game",
               Kit::Strong(36.0f, Kit::InkOf(Kit::ButtonKind::Primary)));

    // Switched off once built: the button takes its tint from the face it was given while awake.
    strip->SetActive(false);
    auto* behaviour = root->AddComponent<Game::Behaviours::SharedLevelStripBehaviour>();
    behaviour->_strip = strip;
    behaviour->_label = label;
    behaviour->_backButton = back;

    SharedLevelStripView view;
    view.Root = root;
    view.Strip = behaviour;
    return view;
}

}  // namespace App
