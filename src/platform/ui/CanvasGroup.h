#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UiPart.h"

namespace Platform {

// Settings for a whole subtree: fades it (alpha multiplies down the tree),
// makes its buttons inert (interactable) or lets taps pass through it
// (blocksRaycasts). A group with ignoreParentGroups stops the parents'
// interactable and blocksRaycasts flags from reaching below it.
class CanvasGroup : public Clonable<CanvasGroup>, private detail::UiPartMarker {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Platform
