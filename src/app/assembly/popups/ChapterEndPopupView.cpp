/*
 * Assembles the chapter-end card and joins it to the controller that drives it. PopupFrame
 * supplies the root, card and panel, and the rows are hung on the card at fixed distances from its
 * top. The controller is put on a sibling of the popup and receives pointers to the two texts, the
 * button, the panel and the root, so those must be built first. The returned view keeps the parts
 * whose remaining fields are set after Build.
 */
#include "app/assembly/popups/ChapterEndPopupView.h"

#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/popups/ModeAccents.h"
#include "app/assembly/popups/ResultStars.h"
#include "app/assembly/popups/ShareCornerButton.h"
#include "platform/ui/Button.h"
#include "progress/stars/ChapterEndController.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "rewards/LevelResultBehaviour.h"
#include "rewards/ShareResultButton.h"
#include "screens/PanelBehaviour.h"

namespace App {

using Game::Behaviours::ChapterEndController;
using Game::Behaviours::LevelResultBehaviour;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

ChapterEndPopupView ChapterEndPopupView::Build(GameObject& layer, const BuildContext& context) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "ChapterEndPopup", .cardHeight = 1030.0f});
    GameObject& card = *p.Card;
    // The offset is that of the icon's centre: 170 down at a size of 200, it spans 70 to 270 and
    // clears the text that begins at 300.
    Kit::Icon(card, "Trophy", Platform::IconId::Star, {0.5f, 0.0f}, {0.0f, 170.0f}, 200.0f,
              PaletteToken::Gold);
    Platform::Text* ending = Kit::TextRow(card, "EndingType", 300.0f, 110.0f, "Brilliant!",
                                          {.size = 76.0f, .bold = true, .wrap = true});
    Platform::Text* state = Kit::TextRow(card, "State", 410.0f, 100.0f, "Chapter complete",
                                         {.size = 52.0f, .ink = PaletteToken::Muted, .wrap = true});
    // The last level's own result, which this card shows instead of the level-complete one.
    auto* result = card.AddComponent<LevelResultBehaviour>();
    // The rows are packed by hand: the stars run from 545 to 673, the difference from 685 to 749,
    // and the button starts at 800. Making one taller means moving those below it.
    result->_starsElement = BuildResultStars(card, 545.0f, context);
    result->_differenceText = Kit::TextRow(card, "Difference", 685.0f, 64.0f, "Difference: 0", Kit::Body());
    Platform::Button* nextButton =
        Kit::WideButton(card, "NextChapterButton", 800.0f, "Next chapter", Kit::ButtonKind::Primary);
    p.SetPrimary(nextButton);
    ModeAccents(card, {nextButton->TargetGraphic()});
    Game::Behaviours::ShareResultButton* share = BuildShareCornerButton(card);

    // The controller stays active between showings, so its button binding lasts.
    GameObject* host = Kit::Child(layer, "ChapterEnd");
    auto* controller = host->AddComponent<ChapterEndController>();
    controller->MenuParent = p.Root;
    controller->NextChapterButton = nextButton;
    controller->EndingTypeText = ending;
    controller->StateText = state;
    // The first cheer and the first state repeat the texts the labels were built with.
    controller->CongratulationsTexts = {"Brilliant!", "Superb!", "Outstanding!", "Magnificent!", "Splendid!"};
    controller->States = {"Chapter complete", "Every level done", "On to the next chapter"};
    controller->_popupBehaviour = p.Panel;

    ChapterEndPopupView view;
    view.Root = p.Root;
    view.Controller = controller;
    view.Result = result;
    view.Share = share;
    return view;
}

}  // namespace App
