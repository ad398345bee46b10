/*
 * Feeds hand-made SDL events to the translator and checks the input events it queues. Small
 * builders fill in the SDL structures, Translate turns them into queue entries, and Describe
 * flattens the queue into one string to compare. The translator keeps state between events, such
 * as which finger is the pointer and whether text input is active, so the order of events in a
 * test matters.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/ui/SdlInput.h"

namespace Platform {
namespace {

// Each event ends with a space, the last one included, so expected strings end in a space too. A
// "t" after the position marks touch.
std::string Describe(const InputQueue& q) {
    std::ostringstream out;
    for (const InputEvent& e : q.Events()) {
        using K = InputEvent::Kind;
        switch (e.kind) {
            case K::PointerDown:
                out << "down";
                break;
            case K::PointerUp:
                out << "up";
                break;
            case K::PointerMove:
                out << "move";
                break;
            case K::PointerLeave:
                out << "leave";
                break;
            case K::Wheel:
                out << "wheel" << int(e.wheel.y);
                break;
            case K::KeyDown:
                out << "key:" << KeyName(e.key) << (e.shift ? "+shift" : "");
                break;
            case K::KeyUp:
                out << "keyup:" << KeyName(e.key);
                break;
        }
        // Relies on the pointer kinds with a position being declared first in the enum, up to
        // PointerMove. A kind inserted among them would be printed with a position.
        if (e.kind <= K::PointerMove || e.kind == K::Wheel)
            out << "@" << int(e.position.x) << "," << int(e.position.y) << (e.touch ? "t" : "");
        out << " ";
    }
    return out.str();
}

// SDL_Event is a union, so just the member that belongs to the type is filled: motion for
// movement, button for presses and releases.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// Finger coordinates are fractions of the window, from 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.touchId = 1;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event TextEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a fixed-size array; the copy is cut to fit and stays null-terminated.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
}

// A 450x800 window over the 1080x1920 design space: 2.4 design units per point.
SdlInputTranslator Translator() {
    // The first function maps window points to design units, the second gives the window size
    // needed to scale finger fractions. For x 0.5: 0.5 * 450 = 225, and 225 * 2.4 = 540.
    return SdlInputTranslator([](Vector2 p) { return p * 2.4f; }, [] { return Vector2{450, 800}; });
}

TEST(SdlInput, MouseAndFingerBecomeOnePointer) {
    SdlInputTranslator t = Translator();
    InputQueue q;
    for (const SDL_Event& e : {
             Mouse(SDL_MOUSEBUTTONDOWN, 100, 200),
             Mouse(SDL_MOUSEMOTION, 110, 200),
             Mouse(SDL_MOUSEBUTTONUP, 110, 200),
             Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID),  // SDL's copy of a touch
             Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
             Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),  // a second finger is ignored
             Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f),
             Finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
         }) {
        // Ignored events, such as the touch's mouse copy or the second finger, still return true:
        // they count as handled though they queue nothing.
        EXPECT_TRUE(t.Translate(e, q));
    }
    EXPECT_EQ(Describe(q), "down@240,480 move@264,480 up@264,480 down@540,480t up@540,960t ");
}

TEST(SdlInput, KeysComeFromKeyPressesOrTypedText) {
    SdlInputTranslator t = Translator();
    InputQueue q;
    t.Translate(KeyEvent(SDLK_KP_ENTER), q);
    t.Translate(KeyEvent(SDLK_TAB, KMOD_LSHIFT), q);
    t.Translate(KeyEvent(SDLK_AC_BACK), q);
    t.Translate(KeyEvent(SDLK_EQUALS, KMOD_LSHIFT), q);  // comes as text below
    t.Translate(TextEvent("+4 "), q);
    // Typed text makes a down and an up for each character that names a key, and the trailing
    // space adds nothing. The shifted equals press is silent, or "+" would arrive twice.
    EXPECT_EQ(Describe(q), "key:Enter key:Tab+shift key:Escape key:+ keyup:+ key:4 keyup:4 ");

    q.Clear();
    // Without text input the key press itself must yield the character, so Shift with 8 becomes
    // "*". The shift is used up by that and not reported, and no key-up appears because none was
    // sent.
    t.SetTextInputActive(false);
    t.Translate(KeyEvent(SDLK_EQUALS, KMOD_LSHIFT), q);
    t.Translate(KeyEvent(SDLK_8, KMOD_RSHIFT), q);
    t.Translate(KeyEvent(SDLK_KP_DIVIDE), q);
    t.Translate(KeyEvent(SDLK_3), q);
    EXPECT_EQ(Describe(q), "key:+ key:* key:/ key:3 ");
}

TEST(SdlInput, OtherEventsAreLeftToTheCaller) {
    SdlInputTranslator t = Translator();
    InputQueue q;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(t.Translate(quit, q));
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    EXPECT_TRUE(t.Translate(leave, q));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // A flipped wheel reports the opposite sign, so 2 must come out as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_TRUE(t.Translate(wheel, q));
    EXPECT_EQ(Describe(q), "leave wheel-2@0,0 ");
}

}  // namespace
}  // namespace Platform
