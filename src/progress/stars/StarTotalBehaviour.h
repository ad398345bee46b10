#pragma once

#include <optional>

#include "config/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// Base of the star totals on screen: the total of one mode, short from 1500
// on ("1.5K"), shown on activation and at every CountChanged of that mode
// while active.
class StarTotalBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _text;
    // ----

    void Refresh();
    void OnCountChanged(int total, int delta, GameMode mode);

protected:
    // The mode whose total shows now; none leaves the text as it is.
    virtual std::optional<GameMode> ShownMode() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Platform::ConnectionSet _live;

private:
    void Show(int total);
};

}  // namespace Game::Behaviours
