#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Icon.h"

namespace Platform {

class Canvas;

// Draws an icon stretched over the rect (callers fit a square to keep its shape).
void PaintIcon(Canvas& canvas, IconId icon, Rect rect, Color color);

}  // namespace Platform
