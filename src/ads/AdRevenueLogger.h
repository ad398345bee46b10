#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"

namespace Korvanta::Ad {

// While active, hands every paid impression of every format on to
// analytics, unchanged.
class AdRevenueLogger : public Platform::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Korvanta::Ad
