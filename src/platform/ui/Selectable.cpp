/*
 * Keeps a control's tint in step with its state. Pointer and enable callbacks change the pressed
 * and hovered flags, then ApplyTint picks one colour from those flags and from IsInteractable,
 * which walks the canvas groups up the parents. The tint is worked out afresh each time, so the
 * callbacks may arrive in any order.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace Platform {

std::string Selectable::FocusLine() const {
    const Text* label = gameObject().GetComponentInChildren<Text>();
    const std::string shown = label ? label->GetText() : std::string();
    if (_spokenName.empty()) return shown;
    return shown.empty() ? _spokenName : _spokenName + ", " + shown;
}

Selectable::Selectable(const Selectable& other)
    : Component(other),
      _targetGraphic(other._targetGraphic),
      _colors(other._colors),
      _interactable(other._interactable),
      _navigable(other._navigable) {}

void Selectable::RemapReferences(const CloneMap& map) {
    UiTree::SetRef(_targetGraphic, map.Map(_targetGraphic.Get()));
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Drops a press in progress, so re-enabling before the pointer lifts does not bring the
    // pressed look back.
    if (!interactable) _pressed = false;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // White is the neutral multiplier; without this the old graphic would keep the tint of the
    // last state.
    if (Graphic* old = _targetGraphic.Get()) old->SetTint(Color::White());
    UiTree::SetRef(_targetGraphic, graphic);
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    for (const GameObject* o = &gameObject(); o; o = o->Parent()) {
        bool stop = false;
        for (int i = 0; i < o->ComponentCount(); ++i) {
            const auto* group = dynamic_cast<const CanvasGroup*>(o->ComponentAt(i));
            if (!group || !group->Enabled()) continue;
            if (!group->Interactable()) return false;
            // Ends the walk only after this object's remaining groups are checked, so a blocking
            // group beside an ignoring one still counts.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

void Selectable::ApplyTint() {
    Graphic* target = _targetGraphic.Get();
    if (!target) return;
    Color tint = _colors.normal;
    // Disabled wins over the rest. A press shows only while hovered: sliding off gives normal,
    // sliding back gives pressed again, since leaving does not clear the press.
    if (!IsInteractable())
        tint = _colors.disabled;
    else if (_pressed && _hovered)
        tint = _colors.pressed;
    else if (_hovered)
        tint = _colors.highlighted;
    if (!(target->Tint() == tint)) target->SetTint(tint);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Cleared so that enabling again does not start from a stale press or hover.
    _pressed = false;
    _hovered = false;
    ApplyTint();
}

// Canvas groups change without telling anyone; keep the look current.
void Selectable::LateUpdate() {
    ApplyTint();
}

}  // namespace Platform
