/*
 * Shared base for the UI tests: a scene to build in, helpers that queue input, and a journal of
 * what handlers heard. Input helpers just push events; nothing reaches a handler until a frame
 * runs, after which a test reads the journal or queries the UiSystem. Probes attached to objects
 * write to the journal, which is shared by the whole test program and emptied for each fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace UiTest {

using namespace Platform;

// A static inside an inline function is one object across all source files that include this
// header, so probes and tests see the same list.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes "<object>:<event>" for every press, click and hover event it receives.
class Probe : public Clonable<Probe>,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

protected:
    void Note(const char* what) { Journal().push_back(gameObject().Name() + ":" + what); }
};

// A probe that also takes drags.
class DragProbe : public Clonable<DragProbe, Probe>,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// An engine on a manual clock, a UiSystem and one full-canvas root.
class UiFixture : public ::testing::Test {
protected:
    // The members h and ui are already built when this body runs, so the root is created with an
    // engine in place.
    UiFixture() {
        Journal().clear();
        root = GameObject::Create("Root");
        root->AddComponent<UiRoot>();
        UiLayout::Stretch(root->transform());
    }

    // An object whose rect is r inside its parent's rect (top-left origin), with an Image.
    GameObject* Box(const std::string& name, GameObject* parent, Rect r, bool image = true) {
        GameObject* o = GameObject::Create(name, parent ? parent : root);
        // The zero pairs anchor and pivot the object at the top-left corner, so r.x and r.y place
        // its own top-left corner there.
        UiLayout::Place(o->transform(), {0.0f, 0.0f}, {r.x, r.y}, {r.width, r.height}, {0.0f, 0.0f});
        // Without an Image the object has no graphic to be hit, which suits plain containers and
        // scopes.
        if (image) o->AddComponent<Image>();
        return o;
    }

    std::string HitName(Vector2 p) const {
        GameObject* hit = ui.HitTest(p);
        return hit ? hit->Name() : "-";
    }

    void Down(Vector2 p, bool touch = false) { ui.Push(InputEvent::PointerDown(p, touch)); }
    void Up(Vector2 p, bool touch = false) { ui.Push(InputEvent::PointerUp(p, touch)); }
    void Move(Vector2 p, bool touch = false) { ui.Push(InputEvent::PointerMove(p, touch)); }
    // Queues a full press, down and up. The method hides the type of the same name, hence
    // Platform::Key in its signature.
    void Key(Platform::Key k, bool shift = false) {
        ui.Push(InputEvent::KeyDown(k, shift));
        ui.Push(InputEvent::KeyUp(k, shift));
    }
    void Frame(int n = 1) { h.Frames(n); }
    // Unlike the helpers above, this also runs the frame, so earlier queued events are handled
    // too.
    void Tap(Vector2 p) {
        Down(p, true);
        Up(p, true);
        Frame();
    }
    static std::string Joined() {
        std::string out;
        for (const auto& s : Journal()) out += (out.empty() ? "" : " ") + s;
        return out;
    }

    // h must stay before ui: ui is constructed from h.engine and has to be destroyed first.
    EngineHarness h;
    UiSystem ui{h.engine};
    GameObject* root = nullptr;
};

}  // namespace UiTest
