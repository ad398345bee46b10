#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Key.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

class CloneMap;

// Tints for the states of a selectable, multiplied into its target graphic.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    constexpr bool operator==(const ColorBlock&) const = default;
};

// Base of the elements the player operates (buttons, toggles, lists): an
// interactable flag that canvas groups can override, the tint of its target
// graphic by state, a place in the keyboard's Tab order.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IInteractableState {
public:
    // ---- set in the scene ----
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    // Reached by Tab (on by default).
    bool Navigable() const { return _navigable; }
    void SetNavigable(bool on) { _navigable = on; }
    // What a screen reader calls it when it shows no words (an icon).
    const std::string& SpokenName() const { return _spokenName; }
    void SetSpokenName(std::string name) { _spokenName = std::move(name); }
    // ----

    // What is said when the keyboard focus lands on it: its spoken name,
    // then the words it shows (a caption, a count), either alone when the
    // other is missing.
    std::string FocusLine() const;

    // Own flag and every canvas group above (up to one that ignores its parents).
    bool IsInteractable() const override;
    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }

    // Enter or Space while it has the keyboard focus.
    virtual void OnSubmit() {}
    // A navigation key while it has the focus; true when it used the key.
    virtual bool OnNavigateKey(Key key) {
        (void)key;
        return false;
    }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Shows the current state on the target graphic.
    void ApplyTint();

private:
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors{};
    bool _interactable = true;
    bool _navigable = true;
    std::string _spokenName;
    bool _pressed = false;
    bool _hovered = false;
};

}  // namespace Platform
