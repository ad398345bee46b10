/*
 * Assembles the shell that popups share and leaves the content to the caller. Build stacks a root,
 * a backdrop and a card, then ties them together through one activation animation, which shows the
 * card and which the closing buttons also use. The returned frame holds plain pointers into that
 * tree, and its setters can be called afterwards to wire the content's own buttons.
 */
#include "app/assembly/kit/PopupFrame.h"

#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/kit/TextSizeCard.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/UiTree.h"
#include "play/FreezeTimeBehaviour.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/animations/CloseButtonBehaviour.h"
#include "presentation/themes/ScrimBehaviour.h"
#include "screens/PanelBehaviour.h"

namespace App::Kit {

namespace Layout = Game::Presentation::Layout;
using Game::Behaviours::ActivationAnimationBehaviour;
using Game::Behaviours::BackRule;
using Game::Behaviours::PanelBehaviour;
using Game::Behaviours::StackedPanel;
using Platform::GameObject;

PopupFrame PopupFrame::Build(GameObject& layer, const PopupSpec& spec) {
    PopupFrame frame;
    frame.Root = Child(layer, spec.id);
    // Switched off before any behaviour is attached, so the whole popup is assembled while closed.
    frame.Root->SetActive(false);
    Platform::UiLayout::Stretch(frame.Root->transform());
    // Before the panel: closing thaws the game before the next queued popup opens.
    if (spec.freezesGame) frame.Root->AddComponent<Game::Behaviours::FreezeTimeBehaviour>();
    frame.Panel = frame.Root->AddComponent<PanelBehaviour>(spec.id);
    frame.Stacked = frame.Root->AddComponent<StackedPanel>();
    frame.Stacked->_backRule = spec.back;

    // Created before the card, so it comes first among the root's children.
    GameObject* backdrop = frame.Backdrop = Filled(*frame.Root, "Backdrop");
    // Has its own off state besides the root's; the animation receives it below as its background.
    backdrop->SetActive(false);
    Paint(*backdrop->AddComponent<Platform::InputBlocker>(), PaletteToken::Scrim);
    backdrop->AddComponent<Game::Behaviours::ScrimBehaviour>();

    frame.Card = Placed(*frame.Root, "Card", {0.5f, 0.5f}, {0.0f, spec.cardOffsetY},
                        {spec.cardWidth, spec.cardHeight});
    Surface(*frame.Card);
    auto* growth = frame.Card->AddComponent<TextSizeCard>();
    frame.Animation = frame.Card->AddComponent<ActivationAnimationBehaviour>();
    growth->SetAnimation(frame.Animation);
    frame.Animation->SetBackground(backdrop);
    // Real time: the popup may itself freeze game time, or open over one that does.
    frame.Animation->SetIgnoreTimescale(true);

    if (!spec.title.empty())
        frame.Title = TextRow(*frame.Card, "Title", Layout::CardTitleTop, Layout::CardTitleHeight, spec.title,
                              Kit::Title());
    // With BackRule::PressButton but no close button name, no back button is set here, so the
    // caller has to supply one through SetBackButton.
    if (!spec.closeButtonName.empty()) {
        frame.Close = IconButton(*frame.Card, spec.closeButtonName, Platform::IconId::Close, {1.0f, 0.0f},
                                 {-Layout::CardCloseInset, Layout::CardCloseInset});
        frame.CloseWith(frame.Close);
        if (spec.back == BackRule::PressButton) frame.SetBackButton(frame.Close);
    }
    return frame;
}

void PopupFrame::SetPrimary(Platform::Button* button) const {
    Stacked->_primaryButton = button;
}

// Sets the rule together with the button, so it replaces whatever back rule the spec asked for.
void PopupFrame::SetBackButton(Platform::Button* button) const {
    Stacked->_backRule = BackRule::PressButton;
    Stacked->_backButton = button;
}

// Each call puts a closer on that button's own object, so several buttons can close the same
// popup. The button must not be null, because its object is reached through it.
void PopupFrame::CloseWith(Platform::Button* button) const {
    auto* closer = button->gameObject().AddComponent<Game::Behaviours::CloseButton_Popup>();
    closer->SetButton(button);
    closer->SetContainer(Root);
    closer->SetActivationAnimation(Animation);
}

}  // namespace App::Kit
