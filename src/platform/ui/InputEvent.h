#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Key.h"

namespace Platform {

// One event of the single input stream. Mouse and touch are both "the
// pointer"; positions are in design space (1080x1920, y down).
struct InputEvent {
    enum class Kind {
        PointerDown,   // position
        PointerUp,     // position
        PointerMove,   // position
        PointerLeave,  // the pointer left the window; hover ends
        Wheel,         // position of the pointer, wheel (y > 0 scrolls content up, as SDL reports)
        KeyDown,       // key, shift, repeat
        KeyUp,         // key, shift
    };

    Kind kind = Kind::PointerMove;
    Vector2 position;
    Vector2 wheel;
    Key key = Key::Unknown;
    bool shift = false;
    bool repeat = false;
    // A touch ends its hover when it lifts; a mouse keeps hovering.
    bool touch = false;

    static InputEvent PointerDown(Vector2 p, bool touch = false) {
        return Pointer(Kind::PointerDown, p, touch);
    }
    static InputEvent PointerUp(Vector2 p, bool touch = false) { return Pointer(Kind::PointerUp, p, touch); }
    static InputEvent PointerMove(Vector2 p, bool touch = false) {
        return Pointer(Kind::PointerMove, p, touch);
    }
    static InputEvent PointerLeave() { return Pointer(Kind::PointerLeave, {}, false); }
    static InputEvent WheelAt(Vector2 p, Vector2 delta) {
        InputEvent e = Pointer(Kind::Wheel, p, false);
        e.wheel = delta;
        return e;
    }
    static InputEvent KeyDown(Key k, bool shift = false, bool repeat = false) {
        InputEvent e;
        e.kind = Kind::KeyDown;
        e.key = k;
        e.shift = shift;
        e.repeat = repeat;
        return e;
    }
    static InputEvent KeyUp(Key k, bool shift = false) {
        InputEvent e = KeyDown(k, shift);
        e.kind = Kind::KeyUp;
        return e;
    }

private:
    static InputEvent Pointer(Kind k, Vector2 p, bool touch) {
        InputEvent e;
        e.kind = k;
        e.position = p;
        e.touch = touch;
        return e;
    }
};

// Collects the events of one frame, in arrival order.
class InputQueue {
public:
    void Push(const InputEvent& e) { _events.push_back(e); }
    bool Empty() const { return _events.empty(); }
    const std::vector<InputEvent>& Events() const { return _events; }
    void Clear() { _events.clear(); }
    // Moves the queued events out (the buffer keeps its capacity for reuse).
    void TakeInto(std::vector<InputEvent>& out) {
        out.clear();
        out.swap(_events);
    }

private:
    std::vector<InputEvent> _events;
};

// Anything that produces input: the SDL window, the headless runner, the
// script runner. Polled once per frame, before the events are routed.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void PollInput(InputQueue& queue) = 0;
};

}  // namespace Platform
