#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/KeyBindings.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

class Display;
class GameObject;
class Selectable;
class UiPainter;

// The UI's part of the frame: routes the input stream to the objects under
// the pointer and to the keyboard focus (engine input phase), and draws every
// active UiRoot (render phase, when a display is set). One at a time, made
// after the Engine and dropped before it; components reach it through Current().
//
// Pointer: down, up, click (down and up on the same handler), enter/exit
// (every object whose subtree the pointer enters or leaves), begin-drag, drag,
// end-drag and scroll go to the topmost active raycast target, or its nearest
// ancestor with a handler. A drag taken by another object than the pressed one
// (a list around a button) sends that one its up and cancels the click.
// Keyboard: Tab / Shift+Tab move the focus over interactable selectables that
// nothing covers, top-to-bottom then left-to-right, and show a focus ring;
// Enter / Space activate the focused one while the ring shows; arrows go to
// the focused one first; Escape raises BackPressed; anything else goes to the
// key bindings.
class UiSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    // ---- input ----
    // Polled at the start of every frame, in the order added (not owned).
    void AddSource(IInputSource* source);
    void RemoveSource(IInputSource* source);
    // Queues an event for this frame's routing (or the next, once routing ran).
    void Push(const InputEvent& event) { _queue.Push(event); }
    // Polls the sources and routes everything queued; the input phase calls it.
    void ProcessInput();
    // Distance in design units a press must travel before it becomes a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float units) { _dragThreshold = units; }

    // ---- drawing ----
    // Each render phase draws a frame on it (BeginFrame, the roots, EndFrame) when one is due; null
    // stops that.
    void SetDisplay(Display* display) {
        _display = display;
        _redrawRequested = true;
    }
    Display* GetDisplay() const { return _display; }
    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color c) { _clearColor = c; }
    Color FocusRingColor() const { return _focusRingColor; }
    void SetFocusRingColor(Color c) { _focusRingColor = c; }
    // The canvas walk: every active root in sort order, then the focus ring.
    void Draw(UiPainter& painter) const;
    // Brings the display up to date: draws the current state unless the display shows it already
    // (the render phase calls it; a screenshot may call it between phases).
    void Render();
    // Draws the next frame even if nothing in the tree changed: the window's contents were lost or
    // exposed, or its size changed.
    void RequestRedraw() { _redrawRequested = true; }
    // Frames drawn on the display so far.
    long DrawnFrames() const { return _drawnFrames; }

    // ---- queries ----
    // The topmost active raycast target at a design-space point, or null.
    GameObject* HitTest(Vector2 point) const;
    // Whether a raycast target outside the object's subtree, drawn after it,
    // takes the point (or the object is not active, or masked away there).
    // `by` receives that target.
    bool IsCovered(const GameObject& object, Vector2 point, GameObject** by = nullptr) const;
    // IsCovered at the centre of the object's rect.
    bool IsCovered(const GameObject& object) const;

    // ---- pointer state ----
    GameObject* Hovered() const { return _hovered.empty() ? nullptr : _hovered.front().Get(); }
    GameObject* Pressed() const { return _pointer.pointerPress.Get(); }
    bool PointerHeld() const { return _held; }
    Vector2 PointerPosition() const { return _pointer.position; }

    // ---- keyboard ----
    Selectable* Focused() const;
    // The ring shows on the focused selectable unless something covers it.
    bool FocusRingVisible() const;
    void SetFocus(Selectable* selectable, bool showRing = true);
    void MoveFocus(bool backwards);
    // The Tab order now.
    std::vector<Selectable*> NavigationOrder() const;
    KeyBindings& Keys() { return _keys; }
    // Escape (or the phone's back button): the game closes its top panel.
    Event<> BackPressed;

private:
    void Route(const InputEvent& e);
    void PointerDown(Vector2 p, bool touch);
    void PointerUp(Vector2 p, bool touch);
    void PointerMove(Vector2 p, bool touch);
    void Wheel(Vector2 p, Vector2 delta);
    void KeyDown(const InputEvent& e);
    void UpdateHover(GameObject* target);
    bool Eligible(const Selectable* s, bool checkCover) const;

    Engine& _engine;
    std::vector<IInputSource*> _sources;
    InputQueue _queue;
    std::vector<InputEvent> _routing;
    ScopedConnection _inputHook;
    ScopedConnection _renderHook;

    PointerEventData _pointer;
    Ref<GameObject> _clickHandler;
    std::vector<Ref<GameObject>> _hovered;  // target first, then its ancestors
    bool _held = false;
    bool _present = false;  // the pointer is over the window (a mouse, or a finger that is down)
    bool _touch = false;
    float _dragThreshold = 20.0f;

    Ref<Selectable> _focused;
    bool _ringVisible = false;
    KeyBindings _keys;

    Display* _display = nullptr;
    DrawList _recording;  // this frame
    DrawList _shown;      // the frame on the display
    Vector2Int _shownSize{};
    Color _shownClear{};
    bool _redrawRequested = true;
    long _drawnFrames = 0;
    Color _clearColor = Color::FromHex("#F6F3EE");
    Color _focusRingColor = Color::FromHex("#3D7BFD");
};

}  // namespace Platform
