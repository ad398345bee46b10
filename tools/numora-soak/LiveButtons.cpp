/*
 * Lists the UI objects that a tap would really reach at this moment. CollectLiveButtons starts at
 * each active root and walks down its tree, and TapPoint asks the UI's hit test whether anything
 * covers the object's centre. Only the centre is tried, so a button covered there is left out even
 * if its edge is free.
 */
#include "numora-soak/LiveButtons.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace Soak {
namespace {

// Adds the parent before its children. An object that is not interactable, or is covered, is not
// added, but its children are still searched.
void Collect(const Platform::UiSystem& ui, const Platform::GameObject& object, std::vector<LiveButton>& out) {
    using Platform::UiTree::ActiveComponent;
    const auto* state = ActiveComponent<Platform::IInteractableState>(object);
    Platform::Vector2 centre;
    if (state && state->IsInteractable() && TapPoint(ui, object, centre))
        out.push_back({const_cast<Platform::GameObject*>(&object), object.Name(), centre});
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Platform::GameObject* child = object.GetChild(i);
        if (!child || !child->ActiveInHierarchy()) continue;
        // ActiveRoots hands over a nested root as well, so descending into it here would list its
        // buttons twice.
        if (ActiveComponent<Platform::UiRoot>(*child)) continue;  // walked as a root of its own
        Collect(ui, *child, out);
    }
}

}  // namespace

// The centre is left alone when the object is inactive, but it is written before the hit test, so
// it means something to the caller only when the result is true.
bool TapPoint(const Platform::UiSystem& ui, const Platform::GameObject& object, Platform::Vector2& centre) {
    if (!object.ActiveInHierarchy()) return false;
    centre = Platform::UiTree::WorldCenter(object.transform());
    const Platform::GameObject* hit = ui.HitTest(centre);
    // A hit on a descendant counts, such as a label drawn over its button; a hit on something
    // outside the object means it is covered.
    return hit && hit->IsChildOf(&object);
}

std::vector<LiveButton> CollectLiveButtons(const Platform::UiSystem& ui) {
    std::vector<LiveButton> buttons;
    for (const Platform::UiRoot* root : Platform::UiRoot::ActiveRoots())
        Collect(ui, root->gameObject(), buttons);
    return buttons;
}

}  // namespace Soak
