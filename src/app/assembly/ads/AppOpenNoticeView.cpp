/*
 * Builds a closed, full-screen notice: a root that blocks input, and a centred card with a title
 * and one line of text. Nothing here opens or closes it; whoever holds the returned root does.
 */
#include "app/assembly/ads/AppOpenNoticeView.h"

#include "app/assembly/kit/ScreenKit.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/UiTree.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

AppOpenNoticeView AppOpenNoticeView::Build(GameObject& layer, const BuildContext&) {
    GameObject* root = Kit::Child(layer, "AppOpenNotice");
    root->SetActive(false);
    Platform::UiLayout::Stretch(root->transform());
    // A single component on the stretched root both takes the touches and, painted with the scrim
    // colour, dims the screen behind the card.
    Kit::Paint(*root->AddComponent<Platform::InputBlocker>(), PaletteToken::Scrim);
    GameObject* card = Kit::Placed(*root, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {Layout::CardWidth, 420.0f});
    Kit::Surface(*card);
    Kit::TextRow(*card, "Title", Layout::CardTitleTop, Layout::CardTitleHeight, "Welcome back", Kit::Title());
    Kit::TextRow(*card, "Message", 230.0f, 100.0f, "A short ad, then back to your level.", Kit::Body(46.0f));

    AppOpenNoticeView view;
    view.Root = root;
    return view;
}

}  // namespace App
