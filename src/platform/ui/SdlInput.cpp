/*
 * Turns SDL mouse, touch, key and text events into InputQueue entries in design space. PollInput
 * drains SDL's queue and offers each event to the translator first; whatever Translate answers
 * false for goes to the other callback. Mouse and finger events end as the same pointer entries,
 * with the finger ones flagged as touch. A printable key takes one of two routes depending on
 * _textInput: as text when it is on, as a key press when it is off.
 */
#include "platform/ui/SdlInput.h"

#include <utility>

namespace Platform {
namespace {

// Keys that never come as text.
Key ControlKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
        // Android's back button arrives under this code, so it takes the same path as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return Key::Unknown;
    }
}

// Printable keys when no text input is running (US layout for shifted signs).
Key PrintableKey(SDL_Keycode code, bool shift) {
    // The digit codes are contiguous, so the offset gives the character: SDLK_7 - SDLK_0 is 7,
    // which makes '7'.
    if (code >= SDLK_0 && code <= SDLK_9) {
        if (shift && code == SDLK_8) return Key::Multiply;
        return KeyFromCharacter(static_cast<char>('0' + (code - SDLK_0)));
    }
    if (code >= SDLK_a && code <= SDLK_z) return KeyFromCharacter(static_cast<char>('a' + (code - SDLK_a)));
    // SDL places keypad 0 after keypad 9, so it cannot share this arithmetic and has its own case
    // below.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return KeyFromCharacter(static_cast<char>('1' + (code - SDLK_KP_1)));
    switch (code) {
        case SDLK_KP_0:
            return Key::Digit0;
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
            return Key::Plus;
        case SDLK_EQUALS:
            return shift ? Key::Plus : Key::Unknown;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::Minus;
        case SDLK_ASTERISK:
        case SDLK_KP_MULTIPLY:
            return Key::Multiply;
        case SDLK_SLASH:
        case SDLK_KP_DIVIDE:
            return Key::Divide;
        default:
            return Key::Unknown;
    }
}

}  // namespace

SdlInputTranslator::SdlInputTranslator(ToDesign toDesign, WindowSize windowSize)
    : _toDesign(std::move(toDesign)), _windowSize(std::move(windowSize)) {}

bool SdlInputTranslator::TranslateKey(const SDL_KeyboardEvent& key, bool down, InputQueue& queue) {
    bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    // Control keys are looked up first and in both text modes, because no text event will bring
    // them.
    Key k = ControlKey(key.keysym.sym);
    // With text input on, a printable key stays Unknown here and its character comes through
    // SDL_TEXTINPUT; taking both would enter it twice.
    if (k == Key::Unknown && !_textInput) {
        k = PrintableKey(key.keysym.sym, shift);
        shift = false;  // already part of the character, as with typed text
    }
    if (k == Key::Unknown) return false;
    queue.Push(down ? InputEvent::KeyDown(k, shift, key.repeat != 0) : InputEvent::KeyUp(k, shift));
    return true;
}

bool SdlInputTranslator::Translate(const SDL_Event& event, InputQueue& queue) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // True without a push means the event is used up: it must not reach the other callback
            // either.
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            if (event.button.button != SDL_BUTTON_LEFT) return true;
            // Kept in window units, so a later wheel event is mapped with whatever _toDesign gives
            // at that time.
            _lastMouse = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            const Vector2 p = _toDesign(_lastMouse);
            queue.Push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(p)
                                                         : InputEvent::PointerUp(p));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            _lastMouse = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            queue.Push(InputEvent::PointerMove(_toDesign(_lastMouse)));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            Vector2 delta{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
            // SDL flags reversed scrolling instead of correcting it; a flipped y of -1 is queued
            // as 1.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            // The wheel's x and y are scroll amounts, not a place, so the last known mouse
            // position stands in.
            queue.Push(InputEvent::WheelAt(_toDesign(_lastMouse), delta));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            const SDL_FingerID id = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                // A second finger is swallowed here, and its moves and lift fail the id test
                // below.
                if (_fingerDown) return true;
                _fingerDown = true;
                _finger = id;
            } else if (!_fingerDown || id != _finger) {
                return true;
            }
            // Finger positions are fractions of the window: x 0.5 in a window 800 wide becomes
            // 400. The size is asked for at each event, so a resize takes effect at once.
            const Vector2 size = _windowSize();
            const Vector2 p = _toDesign({event.tfinger.x * size.x, event.tfinger.y * size.y});
            if (event.type == SDL_FINGERDOWN)
                queue.Push(InputEvent::PointerDown(p, true));
            else if (event.type == SDL_FINGERMOTION)
                queue.Push(InputEvent::PointerMove(p, true));
            else {
                queue.Push(InputEvent::PointerUp(p, true));
                // From here the next finger down becomes the pointer, whatever its id.
                _fingerDown = false;
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The result is ignored on purpose of the contract: a key without a meaning here is
            // still input and stays away from the other callback.
            TranslateKey(event.key, event.type == SDL_KEYDOWN, queue);
            return true;
        case SDL_TEXTINPUT: {
            if (!_textInput) return true;
            // One text event can carry several characters. Each becomes a down and up pair, since
            // text has no release of its own.
            for (const char* c = event.text.text; *c != '\0'; ++c) {
                const Key k = KeyFromCharacter(*c);
                if (k == Key::Unknown || k == Key::Space) continue;  // space comes as a key
                queue.Push(InputEvent::KeyDown(k));
                queue.Push(InputEvent::KeyUp(k));
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                queue.Push(InputEvent::PointerLeave());
                return true;
            }
            return false;
        default:
            return false;
    }
}

SdlInputSource::SdlInputSource(SdlInputTranslator translator, std::function<void(const SDL_Event&)> other)
    : _translator(std::move(translator)), _other(std::move(other)) {}

void SdlInputSource::PollInput(InputQueue& queue) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The callback may be empty; events that are not input are then dropped.
        if (!_translator.Translate(event, queue) && _other) _other(event);
    }
}

}  // namespace Platform
