/*
 * Keeps a text showing the star total of one game mode. Enabling subscribes to the star
 * controller's count changes and then writes the current total; later changes rewrite it only when
 * they concern that mode, and disabling drops the subscription.
 */
#include "progress/stars/TotalStarsElementBehaviour.h"

#include "framework/extensions/NumberExtensions.h"
#include "platform/ui/Graphic.h"
#include "progress/stars/StarController.h"

namespace Game::Behaviours {

using Essentials::Extensions::NumberExtensions;

namespace {

void Show(Platform::Text* text, int total) {
    if (text) text->SetText(NumberExtensions::FormatNumber(total, "0.0"));
}

}  // namespace

void TotalStarsElementBehaviour::OnEnable() {
    if (StarController* stars = StarController::Instance())
        _live += stars->CountChanged.Subscribe(this, &TotalStarsElementBehaviour::OnCountChanged);
    Refresh();
}

void TotalStarsElementBehaviour::OnDisable() {
    _live.Clear();
}

void TotalStarsElementBehaviour::Refresh() {
    const StarController* stars = StarController::Instance();
    // Without a star controller the text shows a total of 0.
    Show(_text.Get(), stars ? stars->GetStarCount(_mode) : 0);
}

void TotalStarsElementBehaviour::OnCountChanged(int total, int, GameMode mode) {
    if (mode == _mode) Show(_text.Get(), total);
}

}  // namespace Game::Behaviours
