/*
 * Makes an AdSheet with the consent question, puts the popup behaviour on its root and gives that
 * behaviour the two answer buttons.
 */
#include "app/assembly/ads/ConsentPopupView.h"

#include "ads/ConsentPopupBehaviour.h"
#include "app/assembly/ads/AdSheet.h"
#include "platform/ui/Button.h"

namespace App {

ConsentPopupView ConsentPopupView::Build(Platform::GameObject& layer, const BuildContext&) {
    const AdSheet sheet =
        AdSheet::Build(layer, "ConsentPopup", "May ads use your data to be more relevant to you?");
    auto* popup = sheet.Root->AddComponent<Game::Behaviours::ConsentPopupBehaviour>();
    // Accept takes slot 0, the right edge, in the primary style; Decline sits to its left as
    // secondary.
    popup->_acceptButton = sheet.AddButton("ConsentAcceptButton", "Accept", 0, true);
    popup->_declineButton = sheet.AddButton("ConsentDeclineButton", "Decline", 1, false);

    ConsentPopupView view;
    view.Root = sheet.Root;
    view.Popup = popup;
    return view;
}

}  // namespace App
