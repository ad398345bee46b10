#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Event.h"

namespace Korvanta::AnalyticsHelper {

// The do-after-initialize rule of the analytics controllers: the action runs
// at once when ready (a null action is ignored), else once when initialized
// fires; the one-shot listener removes itself before it runs, so actions
// waiting together run in the order they came.
inline void DoAfterReady(bool ready, Platform::Event<>& initialized, std::function<void()> action) {
    if (!action) return;
    if (ready) {
        action();
        return;
    }
    auto connection = std::make_shared<Platform::Connection>();
    *connection = initialized.Subscribe([connection, action = std::move(action)] {
        connection->Disconnect();
        action();
    });
}

}  // namespace Korvanta::AnalyticsHelper
