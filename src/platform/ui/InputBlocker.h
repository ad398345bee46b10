#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

// A raycast target that swallows every pointer event, so nothing under it,
// and none of its parents, reacts. Clear by default; a colour dims what is
// behind it. Stretch it over the area it guards (UiLayout::Stretch).
class InputBlocker : public Clonable<InputBlocker, Graphic>,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    InputBlocker() { SetColor(Color::Clear()); }

    void Draw(UiPainter& painter, Rect rect, float alpha) override;
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
    void OnScroll(PointerEventData&) override {}
};

}  // namespace Platform
