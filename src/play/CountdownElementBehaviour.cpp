/*
 * Copies each whole-second value from the clock into text labels, listening only while enabled.
 */
#include "play/CountdownElementBehaviour.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "play/CountdownBehaviour.h"

namespace Game::Behaviours {

void CountdownElementBehaviour::OnEnable() {
    if (CountdownBehaviour* countdown = _countdownBehaviour.Get())
        _live += countdown->CountdownUpdated.Subscribe(this, &CountdownElementBehaviour::OnCountdownUpdated);
}

void CountdownElementBehaviour::OnDisable() {
    _live.Clear();
}

void CountdownElementBehaviour::OnCountdownUpdated(int seconds) {
    // The number is written as it is, without minutes: 75 shows as "75". Empty label references
    // are skipped.
    for (const auto& label : _texts)
        if (Platform::Text* text = label.Get()) text->SetText(std::to_string(seconds));
}

}  // namespace Game::Behaviours
