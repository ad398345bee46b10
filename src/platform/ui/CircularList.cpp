/*
 * Runs a wheel whose place is a single unbounded position counted in contents. Input handlers and
 * Update change that position or start a motion, and Layout turns it into box places, displayed
 * contents and the centred box. Rebuild gathers the boxes and resets all motion, and it runs on
 * every enable before the wheel can move. Steps, animated scrolls, slow releases and fading coasts
 * all finish through StartSnap.
 */
#include "platform/ui/CircularList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiTree.h"

namespace Platform {
namespace {

// Below this speed (contents per second) a coasting wheel settles on the nearest content.
constexpr double kSettleSpeed = 2.0;

// The first matching component wins when an object carries several.
ICircularListBox* BoxOn(const GameObject& o) {
    for (int i = 0; i < o.ComponentCount(); ++i)
        if (auto* box = dynamic_cast<ICircularListBox*>(o.ComponentAt(i))) return box;
    return nullptr;
}

// Starts fast and slows into the target: halfway through the time, 1 - 0.125 = 0.875 of the way is
// done.
double EaseOutCubic(double t) {
    const double u = 1.0 - t;
    return 1.0 - u * u * u;
}

}  // namespace

// Listeners of FocusedBoxChanged are not copied, and position and motion keep their defaults until
// the copy is enabled and rebuilds.
CircularList::CircularList(const CircularList& other)
    : Clonable(other),
      _source(other._source),
      _spacing(other._spacing),
      _snapDuration(other._snapDuration),
      _inertia(other._inertia),
      _decelerationRate(other._decelerationRate),
      _boxTemplate(other._boxTemplate),
      _initialFocus(other._initialFocus) {}

// The source is an interface pointer, so it can be remapped only if it is also a component. A
// source that is not one, or whose mapped counterpart lacks the interface, stays as it was.
void CircularList::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    UiTree::SetRef(_boxTemplate, map.Map(_boxTemplate.Get()));
    if (auto* c = dynamic_cast<Component*>(_source)) {
        if (auto* mapped = dynamic_cast<ICircularListSource*>(map.Map(c))) _source = mapped;
    }
}

void CircularList::SetBoxTemplate(GameObject* box) {
    UiTree::SetRef(_boxTemplate, box);
}

// Accepts -1, the value for no centred box, and returns null for it. The raw pointer is handed out
// only while the matching Ref still holds its object.
ICircularListBox* CircularList::Box(int index) const {
    if (index < 0 || index >= _layout.boxCount || index >= static_cast<int>(_boxes.size())) return nullptr;
    return _boxObjects[static_cast<size_t>(index)] ? _boxes[static_cast<size_t>(index)] : nullptr;
}

// Converts drag distance to contents: spacing 160 at world scale 0.5 gives 80, so a drag of 40
// moves half a content. A zero scale counts as 1 to keep it out of the divisor.
float CircularList::UnitsPerContent() const {
    const float scale = transform().WorldScale().y;
    return _spacing * (scale != 0.0f ? scale : 1.0f);
}

void CircularList::SetInitialFocus(int content) {
    _initialFocus = content;
    if (IsActiveAndEnabled()) Rebuild(content);
}

// The centred content is read from the old layout before Rebuild replaces it. If the source has
// shrunk, the index wraps: content 7 of a list now 5 long becomes 2.
void CircularList::Refresh() {
    if (IsActiveAndEnabled()) Rebuild(FocusedContent());
}

// Each enable returns to the initial focus, not to where the wheel was left.
void CircularList::OnEnable() {
    Selectable::OnEnable();
    Rebuild(_initialFocus);
}

void CircularList::OnDisable() {
    Selectable::OnDisable();
    _motion = Motion::Resting;
    _velocity = 0.0;
}

// Fills both vectors in step, so one index names the same box in each; child order decides box
// order.
void CircularList::CollectBoxes() {
    _boxObjects.clear();
    _boxes.clear();
    GameObject& self = gameObject();
    for (int i = 0; i < self.ChildCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (ICircularListBox* box = child ? BoxOn(*child) : nullptr) {
            _boxObjects.emplace_back(child);
            _boxes.push_back(box);
        }
    }
}

void CircularList::Rebuild(int focusContent) {
    const int contents = _source ? std::max(0, _source->GetContentCount()) : 0;
    // Never more boxes than contents, so no content appears in two boxes at once.
    int wanted = contents > 0 && _source ? std::clamp(_source->GetBoxCount(), 0, contents) : 0;

    // Copies made by an earlier rebuild are children by now and are found again, so the template
    // only fills a remaining shortfall.
    CollectBoxes();
    if (static_cast<int>(_boxes.size()) < wanted) {
        if (const GameObject* tmpl = _boxTemplate.Get()) {
            while (static_cast<int>(_boxes.size()) < wanted) {
                GameObject* copy = Instantiate(*tmpl, &gameObject());
                ICircularListBox* box = BoxOn(*copy);
                if (!box) break;  // a template without a box component adds nothing
                _boxObjects.emplace_back(copy);
                _boxes.push_back(box);
            }
        }
        wanted = std::min(wanted, static_cast<int>(_boxes.size()));
    }
    for (size_t i = 0; i < _boxObjects.size(); ++i)
        if (GameObject* o = _boxObjects[i].Get()) o->SetActive(static_cast<int>(i) < wanted);

    _layout = {contents, wanted};
    // No content has index -1, so the next Layout updates every box even if its content index is
    // unchanged. Refresh relies on this.
    _shown.assign(static_cast<size_t>(wanted), -1);
    _motion = Motion::Resting;
    _velocity = 0.0;
    _position = contents > 0 ? CircularLayout::Wrap(focusContent, contents) : 0.0;
    _previousPosition = _position;
    _focusedBox = -1;
    Layout(false);
}

// Places every used box from the current position; call it after each change of position.
void CircularList::Layout(bool notify) {
    for (int b = 0; b < _layout.boxCount; ++b) {
        GameObject* o = _boxObjects[static_cast<size_t>(b)].Get();
        if (!o) continue;
        // With 5 boxes at position 3, box 0 stands for index 5 (offset 2) and box 1 for index 1
        // (offset -2), so neighbours in the vector can sit at opposite ends.
        const double offset = _layout.Offset(b, _position);
        RectTransform& t = o->transform();
        Vector2 p = t.AnchoredPosition();
        p.y = static_cast<float>(offset * _spacing);
        t.SetAnchoredPosition(p);
        const int content = _layout.ContentOf(b, _position);
        if (_shown[static_cast<size_t>(b)] != content && _source) {
            _shown[static_cast<size_t>(b)] = content;
            _boxes[static_cast<size_t>(b)]->UpdateDisplayContent(_source->GetListContent(content));
        }
        _boxes[static_cast<size_t>(b)]->OnListPositionChanged(static_cast<float>(offset));
    }
    const int focused = _layout.FocusedBox(_position);
    if (focused != _focusedBox) {
        ICircularListBox* old = Box(_focusedBox);
        // Stored before the event is raised, so listeners calling FocusedBox get the new box.
        _focusedBox = focused;
        if (notify) FocusedBoxChanged.Raise(old, Box(focused));
    }
}

// Returns a position, not a content index, so it may pass the ends: with 10 contents at position
// 9, content 1 gives 11 and content 7 gives 7.
double CircularList::NearestOf(int content) const {
    const int n = _layout.contentCount;
    if (n <= 0) return 0.0;
    const long centre = CircularLayout::Nearest(_position);
    const long k = CircularLayout::Wrap(content - centre, n);
    // Forward k steps or back n - k, whichever is shorter.
    return static_cast<double>(k <= n / 2 ? centre + k : centre + k - n);
}

// Replaces any running motion. During a drag this also makes later OnDrag calls do nothing,
// because the motion is no longer Dragging.
void CircularList::StartSnap(double target) {
    if (_layout.boxCount <= 0) return;
    _snapFrom = _position;
    _snapTo = target;
    _snapTime = 0.0f;
    _velocity = 0.0;
    _motion = _snapDuration > 0.0f ? Motion::Snapping : Motion::Resting;
    if (_motion == Motion::Resting) {
        _position = target;
        Layout(true);
    }
}

void CircularList::Step(int contents) {
    if (_layout.boxCount <= 0) return;
    // Counts from the pending target during a snap so quick steps add up: at 3.2 on the way to 4,
    // one more step aims for 5.
    const double base =
        _motion == Motion::Snapping ? _snapTo : static_cast<double>(CircularLayout::Nearest(_position));
    StartSnap(base + contents);
}

void CircularList::ScrollTo(int content, bool animate) {
    if (_layout.boxCount <= 0) return;
    const double target = NearestOf(content);
    if (animate) {
        StartSnap(target);
    } else {
        _motion = Motion::Resting;
        _position = target;
        Layout(true);
    }
}

bool CircularList::OnNavigateKey(Key key) {
    if (!IsInteractable() || _layout.boxCount <= 1) return false;
    if (key == Key::Up)
        Step(-1);
    else if (key == Key::Down)
        Step(1);
    else
        return false;
    return true;
}

void CircularList::OnInitializePotentialDrag(PointerEventData&) {
    if (!IsInteractable()) return;
    if (_motion == Motion::Coasting) _motion = Motion::Resting;
}

void CircularList::OnBeginDrag(PointerEventData&) {
    if (!IsInteractable() || _layout.boxCount <= 0) return;
    _motion = Motion::Dragging;
    _velocity = 0.0;
    // Restarts the measurement here, so the first speed sample covers only the drag.
    _previousPosition = _position;
}

void CircularList::OnDrag(PointerEventData& e) {
    if (_motion != Motion::Dragging) return;
    // The boxes follow the finger: pulling down brings earlier contents to the centre.
    _position -= e.delta.y / UnitsPerContent();
    Layout(true);
}

void CircularList::OnEndDrag(PointerEventData&) {
    if (_motion != Motion::Dragging) return;
    if (_inertia && std::fabs(_velocity) > kSettleSpeed) {
        _motion = Motion::Coasting;
    } else {
        StartSnap(static_cast<double>(CircularLayout::Nearest(_position)));
    }
}

// One step per event, however large the scroll delta.
void CircularList::OnScroll(PointerEventData& e) {
    if (!IsInteractable() || e.scrollDelta.y == 0.0f) return;
    Step(e.scrollDelta.y > 0.0f ? -1 : 1);
}

void CircularList::Update() {
    const double dt = Time::unscaledDeltaTime();
    // Also protects the division by dt below.
    if (dt <= 0.0) return;
    switch (_motion) {
        case Motion::Resting:
            break;
        case Motion::Dragging: {
            const double measured = (_position - _previousPosition) / dt;
            // Smooths the speed: at dt 0.02 a fifth of the difference is taken, so a sample of 10
            // lifts 0 to 2. Holding still before release lets it fade.
            _velocity += (measured - _velocity) * std::min(1.0, dt * 10.0);
            break;
        }
        case Motion::Coasting:
            _position += _velocity * dt;
            // The rate is the share of speed kept per second, whatever the frame rate: at 0.135, a
            // speed of 10 drops to 1.35 after one second.
            _velocity *= std::pow(static_cast<double>(_decelerationRate), dt);
            if (std::fabs(_velocity) <= kSettleSpeed) {
                // Slow enough: settle on the nearest content.
                StartSnap(static_cast<double>(CircularLayout::Nearest(_position)));
            } else {
                Layout(true);
            }
            break;
        case Motion::Snapping: {
            _snapTime += static_cast<float>(dt);
            const double t = std::min(1.0, static_cast<double>(_snapTime / _snapDuration));
            _position = _snapFrom + (_snapTo - _snapFrom) * EaseOutCubic(t);
            if (t >= 1.0) {
                _position = _snapTo;
                // Set before Layout, so a listener that starts another step from the event is not
                // overwritten.
                _motion = Motion::Resting;
            }
            Layout(true);
            break;
        }
    }
    _previousPosition = _position;
}

}  // namespace Platform
