/*
 * Flips a boolean on click or submit and shows it by enabling one of two graphics. Clicks go
 * through OnSubmit, so both routes share its checks.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UiTree.h"

namespace Platform {

void Toggle::SetOnGraphic(Graphic* g) {
    UiTree::SetRef(_graphic, g);
    ShowState();
}

void Toggle::SetOffGraphic(Graphic* g) {
    UiTree::SetRef(_offGraphic, g);
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    // Setting the same value is silent, so a listener may set the value it was just told without
    // starting a loop.
    if (on == _isOn) return;
    _isOn = on;
    // The graphics change before the event, so listeners find the new state already shown.
    ShowState();
    onValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    OnSubmit();
}

void Toggle::OnSubmit() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    UiTree::SetRef(_graphic, map.Map(_graphic.Get()));
    UiTree::SetRef(_offGraphic, map.Map(_offGraphic.Get()));
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
    if (Graphic* g = _offGraphic.Get()) g->SetEnabled(!_isOn);
}

}  // namespace Platform
