#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/math/Vector2.h"

namespace Platform {

// Keeps an object clear of the window's unsafe edges (notches, rounded
// corners, system bars): each side anchored to an edge of the canvas moves in
// by that edge's inset, so a top band moves down, a bottom band up, and a
// filled area shrinks. For objects whose parent fills the canvas.
class SafeAreaFit : public Clonable<SafeAreaFit> {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    bool _hasBase = false;
    Vector2 _baseMin, _baseMax;  // the offsets as built, without insets
    ScopedConnection _changed;
};

}  // namespace Platform
