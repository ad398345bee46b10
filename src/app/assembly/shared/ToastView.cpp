#include "app/assembly/shared/ToastView.h"

#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SafeAreaFit.h"
#include "presentation/animations/ToastBehaviour.h"

namespace App {

namespace {

using Game::Presentation::PaletteToken;
using Platform::GameObject;

constexpr Platform::Vector2 kSize{600.0f, 110.0f};
// Over the top bar: the cards reach from under it down to the banner, and a
// pill lower down would hide their buttons.
constexpr float kBelowTop = 85.0f;

}  // namespace

ToastView ToastView::Build(GameObject& layer, const BuildContext&) {
    GameObject* area = Kit::Filled(layer, "ToastArea");
    area->AddComponent<Platform::SafeAreaFit>();
    GameObject* toastObject = Kit::Placed(*area, "Toast", {0.5f, 0.0f}, {0.0f, kBelowTop}, kSize);
    toastObject->SetActive(false);
    Kit::Surface(*toastObject, PaletteToken::Ink, 40.0f);
    Platform::Text* text = Kit::Label(*Kit::Filled(*toastObject, "ToastText", 40.0f, 0.0f, 40.0f, 0.0f), "",
                                      Kit::Strong(46.0f, PaletteToken::Background));
    auto* toast = toastObject->AddComponent<Game::Behaviours::ToastBehaviour>();
    toast->_text = text;

    ToastView view;
    view.Toast = toast;
    return view;
}

}  // namespace App
