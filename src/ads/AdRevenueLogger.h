#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"

namespace Korvanta::Ad {

// While active, reports every paid impression of every format to analytics,
// as the SDK gave it.
class AdRevenueLogger : public Platform::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Korvanta::Ad
