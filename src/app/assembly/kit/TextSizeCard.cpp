/*
 * Keeps a popup card's scale in step with the text size and the canvas. While the card is enabled,
 * a change of either leads to Apply, which has ScaleFor work out the scale, hands it to the
 * animation as its end scale and, if the card is at rest, sets it on the card too.
 */
#include "app/assembly/kit/TextSizeCard.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/themes/LayoutTokens.h"
#include "services/toggles/AccessibilitySettings.h"

namespace App::Kit {

using Platform::Vector2;

void TextSizeCard::SetAnimation(Game::Behaviours::ActivationAnimationBehaviour* animation) {
    Platform::UiTree::SetRef(_animation, animation);
}

float TextSizeCard::ScaleFor(float textScale, Vector2 canvas, Vector2 card, Vector2 offset) {
    const float wanted = 1.0f + (textScale - 1.0f) / 2.0f;
    if (wanted <= 1.0f || card.x <= 0.0f || card.y <= 0.0f) return 1.0f;
    const float margin = Game::Presentation::Layout::Gap;
    // The offset counts twice because the card grows both ways from its centre and meets the
    // nearer edge first. With a gap of 20, a centred card 800 wide on a canvas of 1000 may reach
    // 960 / 800 = 1.2, so a text scale of 1.5, wanting 1.25, gets 1.2.
    const float across = (canvas.x - 2.0f * (margin + std::abs(offset.x))) / card.x;
    const float down = (canvas.y - 2.0f * (margin + std::abs(offset.y))) / card.y;
    // The outer max wins over the window: a card with no room to spare stays at 1.
    return std::max(1.0f, std::min({wanted, across, down}));
}

void TextSizeCard::OnEnable() {
    _textChanged = Game::Controllers::AccessibilitySettings::TextScaleChanged.Subscribe([this] { Apply(); });
    _canvasChanged = Platform::CanvasScaler::Changed.Subscribe([this] { Apply(); });
    // Catches up with changes made while the card was disabled and not subscribed.
    Apply();
}

void TextSizeCard::OnDisable() {
    _textChanged.Disconnect();
    _canvasChanged.Disconnect();
}

void TextSizeCard::Apply() {
    auto* animation = _animation.Get();
    if (!animation) return;
    Platform::RectTransform& card = transform();
    const float scale = ScaleFor(Platform::Text::SizeScale(), Platform::RectTransform::CanvasSize(),
                                 card.SizeDelta(), card.AnchoredPosition());
    // Read before it is overwritten, since a settled card is recognised by standing at the old end
    // scale.
    const float before = animation->EndScale();
    animation->SetEndScale(scale);
    // Open and settled: it grows (or shrinks back) at once; a running pop ends at the old size,
    // the next one at the new.
    if (!animation->IsAnimating() && card.LocalScale().x == before) card.SetLocalScale({scale, scale});
}

void TextSizeCard::RemapReferences(const Platform::CloneMap& map) {
    // A cloned card has to drive the clone's animation, not the original's.
    Platform::UiTree::SetRef(_animation, map.Map(_animation.Get()));
}

}  // namespace App::Kit
