#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CircularLayout.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class CloneMap;
class GameObject;

// One entry a circular list shows; the program derives its own.
class ListContent {
public:
    virtual ~ListContent() = default;
};

// Supplies a circular list's contents.
class ICircularListSource {
public:
    virtual ~ICircularListSource() = default;
    // The content at an index in [0, GetContentCount()); may be one reused object.
    virtual ListContent& GetListContent(int index) = 0;
    virtual int GetContentCount() = 0;
    // How many boxes the wheel shows (at most the content count).
    virtual int GetBoxCount() = 0;
};

// A component on each box of a circular list.
class ICircularListBox {
public:
    virtual ~ICircularListBox() = default;
    // The box now shows this content.
    virtual void UpdateDisplayContent(ListContent& content) = 0;
    // After the box moved: its distance from the centre in boxes (negative above).
    virtual void OnListPositionChanged(float offset) { (void)offset; }
};

// A vertical wheel of boxes over a ring of contents (the chapter picker).
// The boxes are the children carrying an ICircularListBox (copies of the box
// template are added when there are too few); the source decides how many
// are used and the rest are deactivated. Boxes are recycled: one leaving an
// end of the wheel comes back at the other end with the next content. The
// wheel follows drags, coasts after a flick and always comes to rest with a
// content in the centre; the wheel, Up and Down (while focused) move it by
// one. Every change of the centred box raises FocusedBoxChanged. Unscaled
// time, so it works while the game is frozen. Give its object a raycast
// target (a clear Image) so drags anywhere on it reach it.
class CircularList : public Clonable<CircularList, Selectable>,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    // (the box centred before, the box centred now); either may be null.
    Event<ICircularListBox*, ICircularListBox*> FocusedBoxChanged;

    CircularList() = default;
    // Copies the settings; the copy finds its own boxes.
    CircularList(const CircularList& other);

    // ---- set in the scene ----
    ICircularListSource* ContentSource() const { return _source; }
    void SetContentSource(ICircularListSource* source) { _source = source; }  // not owned
    float BoxSpacing() const { return _spacing; }  // design units between box centres
    void SetBoxSpacing(float units) { _spacing = units; }
    float SnapDuration() const { return _snapDuration; }
    void SetSnapDuration(float seconds) { _snapDuration = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    GameObject* BoxTemplate() const { return _boxTemplate.Get(); }
    void SetBoxTemplate(GameObject* box);
    // ----

    // The content centred when the list becomes active; while it is active
    // the wheel jumps there at once (no FocusedBoxChanged).
    int InitialFocus() const { return _initialFocus; }
    void SetInitialFocus(int content);
    // Asks the source again and lays the boxes out, keeping the centred content.
    void Refresh();

    int ContentCount() const { return _layout.contentCount; }
    int BoxCount() const { return _layout.boxCount; }
    ICircularListBox* Box(int index) const;
    ICircularListBox* FocusedBox() const { return Box(_focusedBox); }
    int FocusedContent() const { return _layout.FocusedContent(_position); }
    double Position() const { return _position; }  // in contents; the centred one is the nearest whole number
    bool IsMoving() const { return _motion != Motion::Resting; }
    // Turns the wheel by whole contents (animated).
    void Step(int contents);
    // Brings a content to the centre the short way round.
    void ScrollTo(int content, bool animate = true);

    bool OnNavigateKey(Key key) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Motion { Resting, Dragging, Coasting, Snapping };

    void Rebuild(int focusContent);
    void CollectBoxes();
    void Layout(bool notify);
    void StartSnap(double target);
    double NearestOf(int content) const;
    float UnitsPerContent() const;

    ICircularListSource* _source = nullptr;
    float _spacing = 160.0f;
    float _snapDuration = 0.25f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Ref<GameObject> _boxTemplate;
    int _initialFocus = 0;

    std::vector<Ref<GameObject>> _boxObjects;
    std::vector<ICircularListBox*> _boxes;
    std::vector<int> _shown;  // content each box shows, -1 before the first
    CircularLayout _layout;
    double _position = 0.0;
    int _focusedBox = -1;
    Motion _motion = Motion::Resting;
    double _velocity = 0.0;  // contents per second
    double _previousPosition = 0.0;
    double _snapFrom = 0.0;
    double _snapTo = 0.0;
    float _snapTime = 0.0f;
};

}  // namespace Platform
