#pragma once

#include "platform/engine/Ref.h"

namespace Game::Behaviours {

// Points a handle at target, or clears it for null. Clearing goes through
// Reset: assigning a null pointer to a Ref leaves it holding a block it no
// longer counts.
template <class T>
void Point(Platform::Ref<T>& ref, T* target) {
    if (target) ref = target;
    else ref.Reset();
}

}  // namespace Game::Behaviours
