#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace Game::Behaviours {

// Stops scaled game time while its object is shown (a popup over the board).
// Freezes nest: when one popup opens the next and then closes itself, time
// stays stopped until the last freezing popup is gone.
class FreezeTimeBehaviour : public Platform::Component {
public:
    static int ActiveCount() { return s_active; }

protected:
    void OnEnable() override {
        ++s_active;
        Platform::Time::SetTimeScale(0.0f);
    }
    void OnDisable() override {
        if (s_active > 0) --s_active;
        if (s_active == 0) Platform::Time::SetTimeScale(1.0f);
    }

private:
    static inline int s_active = 0;
};

}  // namespace Game::Behaviours
