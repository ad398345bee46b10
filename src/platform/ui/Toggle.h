#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// A two-state switch. A tap or Enter flips isOn; onValueChanged reports every
// change, whoever made it. The on graphic shows only when on, the off
// graphic only when off (both optional).
class Toggle : public Clonable<Toggle, Selectable>, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    // ---- set in the scene ----
    Graphic* OnGraphic() const { return _graphic.Get(); }
    void SetOnGraphic(Graphic* g);
    Graphic* OffGraphic() const { return _offGraphic.Get(); }
    void SetOffGraphic(Graphic* g);
    // ----

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    void ShowState();

    Ref<Graphic> _graphic;
    Ref<Graphic> _offGraphic;
    bool _isOn = false;
};

}  // namespace Platform
