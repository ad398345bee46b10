#include "play/DigitElement.h"

#include <string>

#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

Platform::Vector2 DigitElement::DefaultPoint() {
    // A board reset can come before the tile's screen was first shown; the
    // tile has not moved by then, so its position is the default.
    if (!_defaultCaptured) {
        _defaultPosition = transform().AnchoredPosition();
        _defaultCaptured = true;
    }
    return _defaultPosition;
}

void DigitElement::Set(int number) {
    _number = number;
    if (Platform::Text* text = _text.Get()) text->SetText(std::to_string(number));
}

void DigitElement::Awake() {
    DefaultPoint();
}

}  // namespace Game::Behaviours
