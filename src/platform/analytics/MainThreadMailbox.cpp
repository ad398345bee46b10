#include "platform/analytics/MainThreadMailbox.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace Platform::Analytics {

void MainThreadMailbox::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(_mutex);
    _posted.push_back(std::move(work));
}

std::size_t MainThreadMailbox::Pump() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard lock(_mutex);
        if (_posted.empty()) return 0;
        running.swap(_posted);
    }
    for (auto& work : running) {
        // An answer that fails is logged like a failing component callback, never thrown into the frame.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Analytics callback failed: ") + e.what());
        }
    }
    return running.size();
}

}  // namespace Platform::Analytics
