#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UiPart.h"

namespace Platform {

// Clips the children of its object to the object's rect, for drawing and
// for hit testing (drawing clips to the rect's bounds on screen).
class RectMask : public Clonable<RectMask>, private detail::UiPartMarker {};

}  // namespace Platform
