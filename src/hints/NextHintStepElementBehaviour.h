#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class UnlockNextHintButtonBehaviour;

// The hint panel's row offering the next step: its button buys it, and the
// panel's action then reveals it.
class NextHintStepElementBehaviour : public Platform::Clonable<NextHintStepElementBehaviour> {
public:
    // ---- set in the scene ----
    Platform::Ref<UnlockNextHintButtonBehaviour> _hintButton;
    Platform::Ref<Platform::Text> _indexText;
    // ----

    void Set(int index, std::function<void()> onHintConsumed);
    void OnHintConsumed();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void()> _onHintConsumed;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
