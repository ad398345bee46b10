/*
 * Keeps a text in step with one mode's star total: Refresh reads it from StarController, while
 * OnCountChanged takes it from the event. A subclass that overrides OnEnable must call this one to
 * be subscribed.
 */
#include "progress/stars/StarTotalBehaviour.h"

#include "framework/extensions/NumberExtensions.h"
#include "platform/ui/Graphic.h"
#include "progress/stars/StarController.h"

namespace Game::Behaviours {

using Essentials::Extensions::NumberExtensions;

void StarTotalBehaviour::OnEnable() {
    // Without a controller at this moment nothing is subscribed until the next enable.
    if (StarController* stars = StarController::Instance())
        _live += stars->CountChanged.Subscribe(this, &StarTotalBehaviour::OnCountChanged);
    Refresh();
}

void StarTotalBehaviour::OnDisable() {
    _live.Clear();
}

void StarTotalBehaviour::Refresh() {
    const std::optional<GameMode> mode = ShownMode();
    if (!mode) return;
    const StarController* stars = StarController::Instance();
    Show(stars ? stars->GetStarCount(*mode) : 0);
}

void StarTotalBehaviour::OnCountChanged(int total, int, GameMode mode) {
    // An empty optional equals no mode, so nothing is drawn then.
    if (ShownMode() == mode) Show(total);
}

void StarTotalBehaviour::Show(int total) {
    if (Platform::Text* text = _text.Get()) text->SetText(NumberExtensions::FormatNumber(total, "0.0"));
}

}  // namespace Game::Behaviours
