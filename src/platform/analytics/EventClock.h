#pragma once

#include <functional>

#include "platform/analytics/EventLine.h"

namespace Platform::Analytics {

// The time the services stamp their events with: the system clock unless the
// game gives its own (any thread may stamp).
void SetEventClock(std::function<SystemTime()> now);  // empty: the system clock
SystemTime EventTime();

}  // namespace Platform::Analytics
