/*
 * Makes an AdSheet with a short notice and one Continue button, and hands both to the behaviour
 * that runs it.
 */
#include "app/assembly/ads/PrePromptPopupView.h"

#include "ads/PreAttPromptPopup.h"
#include "app/assembly/ads/AdSheet.h"
#include "platform/ui/Button.h"

namespace App {

PrePromptPopupView PrePromptPopupView::Build(Platform::GameObject& layer, const BuildContext&) {
    const AdSheet sheet =
        AdSheet::Build(layer, "PrePromptPopup", "Ads keep Numora free. One question first.");
    auto* popup = sheet.Root->AddComponent<Game::Behaviours::PreAttPromptPopup>();
    // The behaviour sits on the same object it is given as its container.
    popup->_container = sheet.Root;
    popup->_button = sheet.AddButton("PrePromptContinueButton", "Continue", 0, true);

    PrePromptPopupView view;
    view.Root = sheet.Root;
    view.Popup = popup;
    return view;
}

}  // namespace App
