#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/ui/InputEvent.h"

namespace Platform {

// Turns SDL's mouse, touch and keyboard events into the one design-space
// input stream. A finger and the mouse are the same pointer; the mouse
// events SDL synthesises from touches (and the touches it synthesises from
// the mouse) are dropped so nothing arrives twice. Only the first finger
// down drives the pointer until it lifts.
class SdlInputTranslator {
public:
    // Maps a point in window coordinates (SDL's mouse units) to design space.
    using ToDesign = std::function<Vector2(Vector2 windowPoint)>;
    // The window size in the same units, to scale normalised finger positions.
    using WindowSize = std::function<Vector2()>;

    SdlInputTranslator(ToDesign toDesign, WindowSize windowSize);

    // Appends what the event means to the queue; false when it is not input
    // (quit, resize, focus ...), which the caller handles itself.
    bool Translate(const SDL_Event& event, InputQueue& queue);

    // Printable keys arrive as text while SDL's text input is on (the
    // desktop default), as key presses otherwise.
    void SetTextInputActive(bool active) { _textInput = active; }

private:
    bool TranslateKey(const SDL_KeyboardEvent& key, bool down, InputQueue& queue);

    ToDesign _toDesign;
    WindowSize _windowSize;
    Vector2 _lastMouse;
    bool _fingerDown = false;
    SDL_FingerID _finger = 0;
    bool _textInput = true;
};

// Polls SDL's queue each frame: input goes to the stream, everything else to
// `other` (the app's quit, window and focus handling).
class SdlInputSource : public IInputSource {
public:
    SdlInputSource(SdlInputTranslator translator, std::function<void(const SDL_Event&)> other);
    void PollInput(InputQueue& queue) override;
    SdlInputTranslator& Translator() { return _translator; }

private:
    SdlInputTranslator _translator;
    std::function<void(const SDL_Event&)> _other;
};

}  // namespace Platform
