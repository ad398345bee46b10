#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

// The text size button: each press steps the stored text size (100%, 125%,
// 150%, then 100% again) and applies it; the label shows the size in force.
class TextSizeButtonBehaviour : public Platform::Clonable<TextSizeButtonBehaviour> {
public:
    // ---- set in the scene ----
    void SetButton(Platform::Button* button);
    void SetLabel(Platform::Text* label);
    // ----

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _clicked.Disconnect(); }

private:
    void Step();
    void Show();

    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::Text> _label;
    Platform::ScopedConnection _clicked;
};

}  // namespace Game::Behaviours
