#pragma once

#include <string_view>

#include "framework/lock/Locker.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

// The cover over the board that keeps it untouchable. Several rules need it
// at once (a shake, the pause before an automatic completion, a spent move
// budget, an automatic solve), each under its own reason: it shows while any
// reason holds it, so one letting go never uncovers the board another still
// needs covered.
class BoardInputBlocker : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _blocker;  // full screen over the board
    // ----

    void Hold(bool value, std::string_view reason);
    bool IsHeld() const { return _reasons.IsLocked(); }
    bool IsHeldBy(std::string_view reason) const { return _reasons.IsHeldBy(reason); }

private:
    Generics::Utility::Lock::Locker _reasons;
};

}  // namespace Game::Behaviours
