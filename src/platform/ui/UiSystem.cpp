/*
 * Turns queued input into handler calls on the object tree and draws that tree to the display. Hit
 * testing and drawing are two walks over the same active roots: drawing goes parent before
 * children, first to last, and the hit walk goes the opposite way, so the first target it meets is
 * the one drawn on top. Both walks read an object's graphics, groups, masks and root from one
 * cached scan, so a change to how groups or masks combine has to suit both. Input events are
 * routed in order against shared pointer state that is filled on press and cleared on release.
 * Rendering records the walk into a list first and touches the display only if that list, the size
 * or the clear colour differs from what was last shown, or a redraw was requested.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Display.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PageAccessibility.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiTree.h"

namespace Platform {
namespace {

// Set by the constructor and cleared by the destructor; a non-null value makes a second
// construction throw.
UiSystem* g_current = nullptr;

// ---- handler lookup ----

template <class I>
bool HasHandler(const GameObject& o) {
    // A disabled component does not count as a handler, so an event passes it by and goes on to
    // the parent.
    for (int i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c && c->IsActiveAndEnabled() && dynamic_cast<I*>(c)) return true;
    }
    return false;
}

// Starts at the object itself and climbs, so the nearest handler wins. A null start gives null,
// which lets callers pass a missed hit test straight in.
template <class I>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (HasHandler<I>(*o)) return o;
    return nullptr;
}

// Calls every active handler of the interface on the object. A throwing
// handler is logged and the others still run.
template <class I, class F>
void Execute(GameObject* o, F&& call) {
    if (!o) return;
    // The handlers are collected before the first call because a call may add, remove or disable
    // components on this very object. Each one is checked again just before its turn.
    std::vector<Ref<Component>> handlers;
    for (int i = 0; i < o->ComponentCount(); ++i) {
        Component* c = o->ComponentAt(i);
        if (c && c->IsActiveAndEnabled() && dynamic_cast<I*>(c)) handlers.emplace_back(c);
    }
    for (const auto& h : handlers) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<I*>(c));
        } catch (const std::exception& ex) {
            Log::Error(std::string("UI handler on ") + o->Name() + " failed: " + ex.what());
        }
    }
}

// Only the nearest object with a handler gets the call; its ancestors do not hear of it. The
// object is returned even if its handler threw, so a press still has an owner.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* from, F&& call) {
    GameObject* handler = FindHandler<I>(from);
    if (handler) Execute<I>(handler, call);
    return handler;
}

// ---- what an object carries ----

// One pass over an object's components: what the walks need to know of it.
struct Parts {
    bool root = false;     // an active UiRoot
    bool mask = false;     // an active RectMask
    bool graphic = false;  // an active Graphic
    bool ray = false;      // an active Graphic that is a raycast target
    // The object's canvas groups folded together.
    bool resets = false;  // one of them ignores the groups above
    // The defaults are neutral: an object without groups multiplies alpha by 1 and leaves raycasts
    // as they were.
    float alpha = 1.0f;
    bool blocks = true;

    // Takes the values from above and leaves those for this object and its children. With 0.5
    // coming in and a group alpha of 0.5 the result is 0.25, or 0.5 if the group resets. Once
    // raycasts are blocked off above, only a resetting group can bring them back.
    void Apply(float& inheritedAlpha, bool& raycastable) const {
        if (resets) {
            inheritedAlpha = alpha;
            raycastable = blocks;
        } else {
            inheritedAlpha *= alpha;
            raycastable = raycastable && blocks;
        }
    }
};

// The UI parts of each object, in component order, kept until a part is made or destroyed.
struct PartList {
    enum class Kind : std::uint8_t { Graphic, Group, Mask, Root };
    int id = 0;  // the object's instance id: a reused address is a different object
    std::vector<std::pair<Kind, Component*>> parts;
};

std::unordered_map<const GameObject*, PartList>& PartCache() {
    static std::unordered_map<const GameObject*, PartList> cache;
    return cache;
}

// The result stays valid until a later call finds a new epoch and clears the map. Adding entries
// for other objects does not move it, since unordered_map keeps references to its elements stable.
const PartList& PartsOf(const GameObject& o) {
    static std::uint64_t epoch = 0;
    auto& cache = PartCache();
    if (epoch != detail::UiPartMarker::Epoch()) {
        cache.clear();
        epoch = detail::UiPartMarker::Epoch();
    }
    auto [it, inserted] = cache.try_emplace(&o);
    PartList& list = it->second;
    if (inserted || list.id != o.InstanceId()) {
        list.id = o.InstanceId();
        list.parts.clear();
        // Disabled components are listed too, because enabling one does not move the epoch. The
        // kind stored here is what makes the static_casts in Scan and DrawTree valid.
        for (int i = 0; i < o.ComponentCount(); ++i) {
            Component* c = o.ComponentAt(i);
            if (dynamic_cast<Graphic*>(c))
                list.parts.emplace_back(PartList::Kind::Graphic, c);
            else if (dynamic_cast<CanvasGroup*>(c))
                list.parts.emplace_back(PartList::Kind::Group, c);
            else if (dynamic_cast<RectMask*>(c))
                list.parts.emplace_back(PartList::Kind::Mask, c);
            else if (dynamic_cast<UiRoot*>(c))
                list.parts.emplace_back(PartList::Kind::Root, c);
        }
    }
    return list;
}

Parts Scan(const GameObject& o) {
    Parts parts;
    using Kind = PartList::Kind;
    for (const auto& [kind, c] : PartsOf(o).parts) {
        // The active state is read on every scan and not cached, so switching a component on or
        // off takes effect at once.
        if (!c->IsActiveAndEnabled()) continue;
        switch (kind) {
            case Kind::Graphic:
                parts.graphic = true;
                parts.ray = parts.ray || static_cast<const Graphic*>(c)->RaycastTarget();
                break;
            case Kind::Group: {
                const auto* group = static_cast<const CanvasGroup*>(c);
                // Groups fold in component order. A group that ignores its parents also discards
                // the groups before it on the same object, while later ones still multiply in:
                // alphas 0.5, then 0.8 ignoring parents, then 0.5 give 0.4 with resets set.
                if (group->IgnoreParentGroups()) {
                    parts.resets = true;
                    parts.alpha = group->Alpha();
                    parts.blocks = group->BlocksRaycasts();
                } else {
                    parts.alpha *= group->Alpha();
                    parts.blocks = parts.blocks && group->BlocksRaycasts();
                }
                break;
            }
            case Kind::Mask:
                parts.mask = true;
                break;
            case Kind::Root:
                parts.root = true;
                break;
        }
    }
    return parts;
}

// What the groups above a nested root hand down to it.
void InheritedGroups(const GameObject& root, float& alpha, bool& raycastable) {
    // The parents are gathered upwards but applied from the top down, because a resetting group
    // must discard what lies above it and keep what lies below. The root's own groups are left
    // out; the walk applies them when it visits the root.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = root.Parent(); o; o = o->Parent()) chain.push_back(o);
    alpha = 1.0f;
    raycastable = true;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Scan(**it).Apply(alpha, raycastable);
}

// ---- hit testing ----

struct HitWalk {
    // The results are not reset by Run, so each query uses a fresh HitWalk.
    Vector2 point;
    const GameObject* stop = nullptr;  // the walk ends when it has gone through this subtree
    GameObject* hit = nullptr;
    bool reachedStop = false;

    // Reverse drawing order: children last to first, then the object itself.
    // True when the walk is over.
    bool Visit(GameObject& o, bool raycastable, bool isRoot) {
        if (!o.ActiveInHierarchy()) return false;
        const Parts parts = Scan(o);
        if (!isRoot && parts.root) return false;  // walked as a root of its own
        // Alpha is needed only to call Apply. Opacity plays no part in hit testing: a group faded
        // to 0 still takes the point unless it stops blocking raycasts.
        float alpha = 1.0f;
        parts.Apply(alpha, raycastable);
        // Outside a mask nothing of the subtree takes the point; outside a plain
        // object only its own graphics miss it (children may lie anywhere).
        if (!parts.mask || o.transform().ContainsWorldPoint(point)) {
            for (int i = o.ChildCount(); i-- > 0;) {
                if (GameObject* child = o.GetChild(i); child && Visit(*child, raycastable, false))
                    return true;
            }
            // The object's own graphic is tried after its children because it is drawn beneath
            // them.
            if (raycastable && parts.ray && o.transform().ContainsWorldPoint(point)) {
                hit = &o;
                return true;
            }
        }
        // Checked after the subtree, so a hit inside it is found first. Whatever the walk has not
        // visited by now is drawn beneath this object and cannot cover it.
        if (&o == stop) {
            reachedStop = true;
            return true;
        }
        return false;
    }

    void Run() {
        const auto& roots = UiRoot::ActiveRoots();
        for (size_t i = roots.size(); i-- > 0;) {
            GameObject& root = roots[i]->gameObject();
            float alpha = 1.0f;
            bool raycastable = true;
            // A nested root is not reached through its parents, so the groups above it have to be
            // worked out here.
            if (root.Parent()) InheritedGroups(root, alpha, raycastable);
            if (Visit(root, raycastable, true)) return;
        }
    }
};

// ---- drawing ----

void DrawTree(GameObject& o, float alpha, UiPainter& painter, bool isRoot) {
    if (!o.ActiveInHierarchy()) return;
    const Parts parts = Scan(o);
    if (!isRoot && parts.root) return;
    bool raycastable = true;
    parts.Apply(alpha, raycastable);
    // A fully transparent object ends the descent: neither it nor its children record any calls.
    if (alpha <= 0.0f) return;
    const RectTransform& t = o.transform();
    // A plain container needs no transform of its own, since its children are drawn with their own
    // world maps.
    if (!parts.graphic && !parts.mask) {
        for (int i = 0; i < o.ChildCount(); ++i)
            if (GameObject* child = o.GetChild(i)) DrawTree(*child, alpha, painter, false);
        return;
    }
    const Affine2D world = UiTree::WorldAffine(t);
    const Rect rect = t.rect();
    if (parts.graphic) {
        for (const auto& [kind, c] : PartsOf(o).parts) {
            // The active state is tested again because an earlier graphic's Draw may have disabled
            // this one since the scan.
            if (kind != PartList::Kind::Graphic || !c->IsActiveAndEnabled()) continue;
            painter.PushTransform(world);
            static_cast<Graphic*>(c)->Draw(painter, rect, alpha);
            painter.PopTransform();
        }
    }
    if (parts.mask) {
        // The clip rect is in the object's own space, so its transform must be current while the
        // clip is pushed. The transform is then popped and the clip stays on for the children. The
        // object's own graphics were drawn before this and are not cut by its mask.
        painter.PushTransform(world);
        painter.PushClip(rect);
        painter.PopTransform();
    }
    for (int i = 0; i < o.ChildCount(); ++i)
        if (GameObject* child = o.GetChild(i)) DrawTree(*child, alpha, painter, false);
    if (parts.mask) painter.PopClip();
}

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : _engine(engine), _keys([this](const GameObject& scope) { return IsCovered(scope); }) {
    // Checked before the hooks are added, so a refused second system leaves the current one and
    // the engine as they were.
    if (g_current) throw std::logic_error("a UiSystem already exists");
    g_current = this;
    _inputHook = _engine.AddPhaseHook(FramePhase::Input, [this] { ProcessInput(); });
    _renderHook = _engine.AddPhaseHook(FramePhase::Render, [this] { Render(); });
}

UiSystem::~UiSystem() {
    if (g_current == this) g_current = nullptr;
}

UiSystem* UiSystem::Current() {
    return g_current;
}

void UiSystem::AddSource(IInputSource* source) {
    // Null and repeated sources are ignored, so a source is polled once per frame however often it
    // was added.
    if (source && std::find(_sources.begin(), _sources.end(), source) == _sources.end())
        _sources.push_back(source);
}

void UiSystem::RemoveSource(IInputSource* source) {
    std::erase(_sources, source);
}

void UiSystem::ProcessInput() {
    // A source may remove itself while polled: walk a copy.
    const std::vector<IInputSource*> sources = _sources;
    // The live list is checked before each poll, so a source removed by an earlier one is skipped.
    // One added during the loop waits for the next call.
    for (IInputSource* s : sources) {
        if (std::find(_sources.begin(), _sources.end(), s) != _sources.end()) s->PollInput(_queue);
    }
    _queue.TakeInto(_routing);
    // Handlers run while this list is walked. An event they push goes into _queue and not into
    // _routing, so the loop is not disturbed.
    for (const InputEvent& e : _routing) Route(e);
    _routing.clear();
    // The tree changes under a still pointer too: keep hover current.
    if (_present) UpdateHover(HitTest(_pointer.position));
}

void UiSystem::Route(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::PointerDown:
            PointerDown(e.position, e.touch);
            break;
        case K::PointerUp:
            PointerUp(e.position, e.touch);
            break;
        case K::PointerMove:
            PointerMove(e.position, e.touch);
            break;
        case K::PointerLeave:
            // Only hover ends here. A press in progress stays held, so its release still reaches
            // the pressed object.
            _present = false;
            UpdateHover(nullptr);
            break;
        case K::Wheel:
            Wheel(e.position, e.wheel);
            break;
        case K::KeyDown:
            KeyDown(e);
            break;
        case K::KeyUp:
            break;
    }
}

void UiSystem::UpdateHover(GameObject* target) {
    // The first entry is the hit target, so comparing it alone avoids rebuilding the chain while
    // the pointer rests on the same object.
    if (!_hovered.empty() && _hovered.front().Get() == target) return;
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = target; o; o = o->Parent()) chain.emplace_back(o);
    const auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
    };
    // The new chain is stored before any handler runs, so a handler that asks for Hovered() gets
    // the new target. Moving from button A to button B in the same panel sends exit to A and enter
    // to B; the panel is in both chains and hears nothing.
    const std::vector<Ref<GameObject>> old = std::move(_hovered);
    _hovered = chain;
    for (const auto& r : old) {
        GameObject* o = r.Get();
        if (o && !contains(chain, o))
            Execute<IPointerExitHandler>(o, [this](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    }
    for (const auto& r : chain) {
        GameObject* o = r.Get();
        if (o && !contains(old, o))
            Execute<IPointerEnterHandler>(o, [this](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
    }
}

void UiSystem::PointerMove(Vector2 p, bool touch) {
    if (touch && !_held) return;  // a finger only exists while it is down
    // The delta must be taken before the position is overwritten.
    _pointer.delta = p - _pointer.position;
    _pointer.position = p;
    _pointer.touch = touch;
    _present = true;
    GameObject* target = HitTest(p);
    UiTree::SetRef(_pointer.target, target);
    UpdateHover(target);
    if (!_held) return;
    GameObject* drag = _pointer.pointerDrag.Get();
    if (!drag) return;
    // The distance is measured straight from the press point, not along the path. With the default
    // threshold of 20, a press at (100, 100) becomes a drag at (112, 116), which is exactly 20
    // away. The dragging flag is set after the begin handlers, so they still see it false.
    if (!_pointer.dragging && (p - _pointer.pressPosition).Length() >= _dragThreshold) {
        Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        _pointer.dragging = true;
        GameObject* press = _pointer.pointerPress.Get();
        // Clearing pointerPress keeps PointerUp from sending a second up to the same object. If
        // the pressed object is also the dragged one, it keeps its press, and a release over it
        // can still click.
        if (press && press != drag) {
            Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
            _pointer.eligibleForClick = false;
            _pointer.pointerPress.Reset();
            _clickHandler.Reset();
        }
    }
    if (_pointer.dragging && _pointer.delta.Length() > 0.0f) {
        // Fetched again because the begin or up handlers may have destroyed the dragged object.
        // The move that starts a drag also delivers its first OnDrag.
        if ((drag = _pointer.pointerDrag.Get()))
            Execute<IDragHandler>(drag, [this](IDragHandler& h) { h.OnDrag(_pointer); });
    }
}

void UiSystem::PointerDown(Vector2 p, bool touch) {
    if (_held) PointerUp(_pointer.position, _touch);  // a lost release: end that press first
    _pointer.delta = p - _pointer.position;
    _pointer.position = p;
    _pointer.pressPosition = p;
    _pointer.touch = touch;
    _pointer.dragging = false;
    _pointer.eligibleForClick = true;
    _held = true;
    _touch = touch;
    _present = true;
    GameObject* target = HitTest(p);
    UiTree::SetRef(_pointer.target, target);
    UpdateHover(target);

    // Pointer focus: the pressed selectable takes the keyboard focus without a ring.
    Selectable* selectable = nullptr;
    // The search stops at the nearest active selectable. If that one is not eligible the focus is
    // cleared; no selectable further up is tried. Cover is not checked, as the hit test has just
    // found this object on top.
    for (GameObject* o = target; o && !selectable; o = o->Parent())
        selectable = UiTree::ActiveComponent<Selectable>(*o);
    if (selectable && Eligible(selectable, false))
        SetFocus(selectable, false);
    else
        SetFocus(nullptr, false);

    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
        target, [this](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    GameObject* click = FindHandler<IPointerClickHandler>(target);
    // An object that handles only clicks is still recorded as pressed. The click handler is kept
    // apart because the down may go to a child and the click to its parent.
    if (!press) press = click;
    UiTree::SetRef(_pointer.pointerPress, press);
    UiTree::SetRef(_clickHandler, click);
    GameObject* drag = FindHandler<IDragHandler>(target);
    UiTree::SetRef(_pointer.pointerDrag, drag);
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_pointer); });
}

void UiSystem::PointerUp(Vector2 p, bool touch) {
    if (!_held) return;
    _pointer.delta = p - _pointer.position;
    _pointer.position = p;
    _pointer.touch = touch;
    // Cleared before the handlers run, so they see the pointer as released.
    _held = false;
    GameObject* target = HitTest(p);
    UiTree::SetRef(_pointer.target, target);

    if (GameObject* press = _pointer.pointerPress.Get())
        Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    // The click handler is looked up again from the release point and must be the one found at the
    // press. Pressing a button's label and releasing on its icon clicks, since both lead up to the
    // same button.
    GameObject* click = FindHandler<IPointerClickHandler>(target);
    if (_pointer.eligibleForClick && click && click == _clickHandler.Get())
        Execute<IPointerClickHandler>(click, [this](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    if (_pointer.dragging) {
        if (GameObject* drag = _pointer.pointerDrag.Get())
            Execute<IEndDragHandler>(drag, [this](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    }
    // Reset only after the up, click and end-drag handlers, which are passed this same data.
    _pointer.pointerPress.Reset();
    _pointer.pointerDrag.Reset();
    _clickHandler.Reset();
    _pointer.dragging = false;
    _pointer.eligibleForClick = false;

    if (touch) {
        _present = false;
        UpdateHover(nullptr);  // a lifted finger hovers nothing
    } else {
        // Tested again because the handlers above may have changed the tree, for example by
        // closing a panel.
        UpdateHover(HitTest(p));
    }
}

void UiSystem::Wheel(Vector2 p, Vector2 delta) {
    _pointer.position = p;
    _pointer.scrollDelta = delta;
    GameObject* target = HitTest(p);
    UiTree::SetRef(_pointer.target, target);
    ExecuteHierarchy<IScrollHandler>(target, [this](IScrollHandler& h) { h.OnScroll(_pointer); });
    // The scroll amount belongs to this event alone; left in place, it would show up in the data
    // of later moves and clicks.
    _pointer.scrollDelta = {};
}

// ---- queries ----

GameObject* UiSystem::HitTest(Vector2 point) const {
    HitWalk walk;
    walk.point = point;
    walk.Run();
    return walk.hit;
}

bool UiSystem::IsCovered(const GameObject& object, Vector2 point, GameObject** by) const {
    if (by) *by = nullptr;
    if (!object.ActiveInHierarchy()) return true;
    HitWalk walk;
    walk.point = point;
    // The walk ends at a hit or once this object's subtree is done. A label that takes no
    // raycasts, with nothing above it, gives no hit but is reached, so it is not covered. If a
    // mask above it excludes the point it is never reached, and counts as covered.
    walk.stop = &object;
    walk.Run();
    if (walk.hit && walk.hit->IsChildOf(&object)) return false;
    if (walk.hit) {
        if (by) *by = walk.hit;
        return true;
    }
    // Nothing takes the point: covered only when the object itself was never reached.
    return !walk.reachedStop;
}

bool UiSystem::IsCovered(const GameObject& object) const {
    // Only the centre counts: an object overlapped at its edges is still uncovered.
    return IsCovered(object, UiTree::WorldCenter(object.transform()));
}

// ---- keyboard ----

Selectable* UiSystem::Focused() const {
    // The reference is kept while the selectable is inactive, so the focus comes back if it is
    // enabled again before the focus moves.
    Selectable* s = _focused.Get();
    return s && s->IsActiveAndEnabled() ? s : nullptr;
}

bool UiSystem::FocusRingVisible() const {
    const Selectable* focused = Focused();
    return _ringVisible && focused && !IsCovered(focused->gameObject());
}

void UiSystem::SetFocus(Selectable* selectable, bool showRing) {
    UiTree::SetRef(_focused, selectable);
    _ringVisible = selectable && showRing;
}

bool UiSystem::Eligible(const Selectable* s, bool checkCover) const {
    // The cover test comes last because it costs a whole hit walk.
    if (!s || !s->IsActiveAndEnabled() || !s->Navigable() || !s->IsInteractable()) return false;
    return !checkCover || !IsCovered(s->gameObject());
}

std::vector<Selectable*> UiSystem::NavigationOrder() const {
    struct Item {
        Selectable* s;
        Rect r;
    };
    std::vector<Item> items;
    for (UiRoot* root : UiRoot::ActiveRoots()) {
        for (Selectable* s : root->gameObject().GetComponentsInChildren<Selectable>()) {
            if (!Eligible(s, true)) continue;
            // A selectable below a nested root can be collected from the outer root and again from
            // its own, and must appear once in the Tab order.
            if (std::any_of(items.begin(), items.end(), [s](const Item& i) { return i.s == s; })) continue;
            items.push_back({s, s->transform().WorldRect()});
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.r.Center().y < b.r.Center().y; });
    // Rows: an item whose centre lies within the first item of the row joins it.
    std::vector<Selectable*> order;
    size_t start = 0;
    while (start < items.size()) {
        size_t end = start + 1;
        // The row's limit is set by its first item and does not grow as others join. With y 100
        // and height 40 the limit is 140: a centre at 135 joins the row, one at 140 starts the
        // next.
        const float rowBottom = items[start].r.y + items[start].r.height;
        while (end < items.size() && items[end].r.Center().y < rowBottom) ++end;
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                         items.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Item& a, const Item& b) { return a.r.x < b.r.x; });
        for (size_t i = start; i < end; ++i) order.push_back(items[i].s);
        start = end;
    }
    return order;
}

void UiSystem::MoveFocus(bool backwards) {
    const std::vector<Selectable*> order = NavigationOrder();
    if (order.empty()) {
        SetFocus(nullptr, false);
        return;
    }
    const auto it = std::find(order.begin(), order.end(), Focused());
    const int n = static_cast<int>(order.size());
    // Adding n - 1 steps back without going negative. With four entries, backwards from 0 gives (0
    // + 3) % 4 = 3, and forwards from 3 gives 0. Without a current entry, Tab starts at the first
    // and Shift+Tab at the last.
    int index;
    if (it == order.end())
        index = backwards ? n - 1 : 0;
    else
        index = (static_cast<int>(it - order.begin()) + (backwards ? n - 1 : 1)) % n;
    Selectable* next = order[static_cast<size_t>(index)];
    SetFocus(next, true);
    // A screen reader hears what the ring moved to.
    if (const std::string line = next->FocusLine(); !line.empty()) Announce(line);
}

void UiSystem::KeyDown(const InputEvent& e) {
    switch (e.key) {
        case Key::Tab:
            MoveFocus(e.shift);
            return;
        case Key::Escape:
            if (!e.repeat) BackPressed.Raise();
            return;
        case Key::Enter:
        case Key::Space:
            // Focus gained by a pointer press shows no ring, so after a click Enter and Space go
            // to the key bindings. Held-key repeats go there as well, so holding Enter submits
            // once.
            if (!e.repeat && _ringVisible) {
                Selectable* focused = Focused();
                if (Eligible(focused, true)) {  // a covered button is not pressed
                    try {
                        focused->OnSubmit();
                    } catch (const std::exception& ex) {
                        Log::Error(std::string("UI submit failed: ") + ex.what());
                    }
                    // The key counts as used even if OnSubmit threw, so it does not trigger a
                    // binding too.
                    return;
                }
            }
            break;
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
            // An arrow the focused control does not take goes on to the key bindings.
            if (Selectable* focused = Focused(); Eligible(focused, true) && focused->OnNavigateKey(e.key))
                return;
            break;
        default:
            break;
    }
    try {
        _keys.Dispatch(e.key, e.repeat);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Key action failed: ") + ex.what());
    }
}

// ---- drawing ----

void UiSystem::Draw(UiPainter& painter) const {
    // Roots may (de)activate while drawn by a misbehaving graphic: walk a copy.
    const std::vector<UiRoot*> roots = UiRoot::ActiveRoots();
    for (UiRoot* root : roots) {
        GameObject& o = root->gameObject();
        float alpha = 1.0f;
        bool raycastable = true;
        if (o.Parent()) InheritedGroups(o, alpha, raycastable);
        DrawTree(o, alpha, painter, true);
    }
    // Not over what covers it (a popup's backdrop).
    if (FocusRingVisible()) {
        const RectTransform& t = Focused()->transform();
        const float pad = 10.0f;
        Rect r = t.rect();
        // A 200 by 60 rect grows to 220 by 80, and its corner radius is 80 * 0.2 = 16. The ring is
        // recorded after all the roots, so it lies on top of them.
        r = {r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
        painter.PushTransform(UiTree::WorldAffine(t));
        painter.StrokeRoundedRect(r, std::min(r.width, r.height) * 0.2f, 6.0f, _focusRingColor);
        painter.PopTransform();
    }
}

void UiSystem::Render() {
    if (!_display || !_display->Valid()) return;
    const Vector2Int size = _display->OutputSize();
    // Returning early leaves _redrawRequested set, so a requested redraw is still done once there
    // is something to draw on.
    if (size.x <= 0 || size.y <= 0) return;  // minimised: nothing to show
    _recording.Clear();
    Draw(_recording);
    // Nothing is presented when the recorded calls, the size and the clear colour all match the
    // last frame, so an idle screen costs only the recording and the comparison.
    if (!_redrawRequested && size == _shownSize && _clearColor == _shownClear && _recording == _shown) return;
    _display->BeginFrame(_clearColor);
    CanvasPainter painter(_display->Canvas());
    _recording.ReplayOn(painter);
    _display->EndFrame();
    // The frame just drawn becomes the one to compare with. The older list takes the place of the
    // recording and is cleared at the next Render.
    std::swap(_recording, _shown);
    _shownSize = size;
    _shownClear = _clearColor;
    _redrawRequested = false;
    ++_drawnFrames;
}

}  // namespace Platform
