/*
 * Builds the bar that holds the settings button and hands back its root and the button's opener.
 * The image, button and opener share one object, and the opener is given the button it works with.
 * Its _panel is not set here.
 */
#include "app/assembly/AppBar.h"

#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/SafeAreaFit.h"
#include "platform/ui/UiTree.h"
#include "screens/OpenPanelButton.h"

namespace App {

namespace Layout = Game::Presentation::Layout;

AppBar AppBar::Build(Platform::GameObject& layer, const BuildContext&) {
    AppBar bar;
    Platform::GameObject* root = Kit::Child(layer, "TopBar");
    Platform::UiLayout::TopBand(root->transform(), 0.0f, Layout::TopBarHeight);
    root->AddComponent<Platform::SafeAreaFit>();
    // A bare glyph: the bar's last item reads as the app's, not the screen's.
    Platform::GameObject* object =
        Kit::Placed(*root, "SettingsButton", {1.0f, 0.5f}, {-Layout::BarEdgeInset, 0.0f},
                    {Layout::IconButtonSize, Layout::IconButtonSize});
    auto* icon = Kit::AddImage(*object, Platform::Sprite::FromIcon(Platform::IconId::Gear),
                               Game::Presentation::PaletteToken::Ink, true);
    auto* button = object->AddComponent<Platform::Button>();
    button->SetTargetGraphic(icon);
    // The button shows no text, so its spoken name comes from the same icon id as the image;
    // change both together.
    button->SetSpokenName(Kit::SpokenName(Platform::IconId::Gear));
    auto* opener = object->AddComponent<Game::Behaviours::OpenPanelButton>();
    opener->_button = button;
    bar.Root = root;
    bar.Settings = opener;
    return bar;
}

}  // namespace App
