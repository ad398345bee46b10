#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace Game::Behaviours {
class ActivationAnimationBehaviour;
}

namespace App::Kit {

// Grows a popup's card with the player's text size, so its texts get the
// room to grow too: half as much as the text (150% text, a card 1.25 times
// as large), never past the window, never smaller than designed. It sets
// the size the card pops in to, and the card itself while it is open.
// Goes on the card before its pop-in, which reads the size on activation.
class TextSizeCard : public Platform::Clonable<TextSizeCard> {
public:
    // ---- set in the scene ----
    void SetAnimation(Game::Behaviours::ActivationAnimationBehaviour* animation);
    // ----

    // The card's scale for `textScale` (1 = designed) on a canvas of `canvas`
    // for a card of `card` at `offset` from the canvas' centre.
    static float ScaleFor(float textScale, Platform::Vector2 canvas, Platform::Vector2 card,
                          Platform::Vector2 offset);

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    Platform::Ref<Game::Behaviours::ActivationAnimationBehaviour> _animation;
    Platform::ScopedConnection _textChanged;
    Platform::ScopedConnection _canvasChanged;
};

}  // namespace App::Kit
