/*
 * Draws the blocker as a plain rectangle in its colour, or nothing when fully transparent.
 */
#include "platform/ui/InputBlocker.h"

#include "platform/ui/UiPainter.h"

namespace Platform {

void InputBlocker::Draw(UiPainter& painter, Rect rect, float alpha) {
    const Color c = DrawColor(alpha);
    if (c.a > 0.0f) painter.DrawSprite(Sprite::Rectangle(), rect, c, {});
}

}  // namespace Platform
