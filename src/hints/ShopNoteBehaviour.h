#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"

namespace Game::Behaviours {

// A line over the shop that says why it opened ("A Key is needed to try
// again"): shown with the shop, gone when the shop closes.
class ShopNoteBehaviour : public Platform::Component {
public:
    static constexpr const char* kShopPanelId = "ShopPanel";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPanelClosed(const std::string& id);

    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
