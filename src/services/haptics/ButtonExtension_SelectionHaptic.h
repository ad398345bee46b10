#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

// A selection haptic each time a button element is selected (while this is
// active and vibration is on). Any element with a `Selected` event serves:
// the board's tiles and buttons, the undo button.
class ButtonExtension_SelectionHaptic : public Platform::Clonable<ButtonExtension_SelectionHaptic> {
public:
    // ---- set in the scene ----
    template <class TButton>
    void SetButton(TButton* button) {
        Platform::UiTree::SetRef(_button, button);
        _subscribe = [](Platform::Component* element, std::function<void()> played) {
            return static_cast<TButton*>(element)->Selected.Subscribe(
                [played = std::move(played)](auto&&...) { played(); });
        };
        if (IsActiveAndEnabled()) Listen();
    }
    Platform::Component* Button() const { return _button.Get(); }
    // ----

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override { Listen(); }
    void OnDisable() override { _selected.Disconnect(); }

private:
    void Listen();
    static void OnSelected();

    Platform::Ref<Platform::Component> _button;
    Platform::Connection (*_subscribe)(Platform::Component*, std::function<void()>) = nullptr;
    Platform::ScopedConnection _selected;
};

}  // namespace Game::Behaviours
