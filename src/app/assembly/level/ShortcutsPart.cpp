/*
 * Builds the two icon buttons that open the progress map and the shop, side by side and inactive,
 * and returns their openers so that panels can be attached later.
 */
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/level/LevelScreenParts.h"
#include "platform/ui/Button.h"
#include "screens/OpenPanelButton.h"

namespace App::LevelScreenParts {

namespace {

namespace Layout = Game::Presentation::Layout;
using Platform::GameObject;
using Platform::IconId;

constexpr float kSize = 88.0f;
// The buttons are children of the root, not of the strip, so the strip's middle has to be worked
// out in root coordinates.
constexpr float kStripCentre = Layout::ModeStripTop + Layout::ModeStripHeight / 2.0f;

Game::Behaviours::OpenPanelButton* Shortcut(GameObject& root, const char* name, IconId icon, float x) {
    Platform::Button* button = Kit::IconButton(root, name, icon, {0.0f, 0.0f}, {x, kStripCentre}, kSize);
    auto* opener = button->gameObject().AddComponent<Game::Behaviours::OpenPanelButton>();
    opener->_button = button;
    button->gameObject().SetActive(false);
    return opener;
}

}  // namespace

Shortcuts BuildShortcuts(GameObject& root) {
    Shortcuts parts;
    parts.Progress = Shortcut(root, "ProgressButton", IconId::Map, Layout::BarEdgeInset);
    // One button's width plus the gap further right, which leaves exactly the gap between the two.
    parts.Shop = Shortcut(root, "ShopButton", IconId::Shop, Layout::BarEdgeInset + kSize + Layout::Gap);
    return parts;
}

}  // namespace App::LevelScreenParts
