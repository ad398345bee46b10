/*
 * Puts a line on the label, announces it, and restarts the timer that hides the object.
 */
#include "presentation/animations/ToastBehaviour.h"

#include "framework/extensions/ComponentExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PageAccessibility.h"

namespace Game::Behaviours {

void ToastBehaviour::Show(const std::string& line, float seconds) {
    if (Platform::Text* text = _text.Get()) text->SetText(line);
    Platform::Announce(line);
    // Left running, the previous timer would hide the new line before its own time is up.
    if (_hide.IsValid()) StopRoutine(_hide);
    gameObject().SetActive(true);
    _hide = Essentials::Extensions::ComponentExtensions::DoAfterTime(this, seconds, [this] {
        _hide = {};
        gameObject().SetActive(false);
    });
}

}  // namespace Game::Behaviours
