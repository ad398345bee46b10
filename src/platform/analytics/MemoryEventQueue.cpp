/*
 * Answers open requests at once or keeps them until Answer() is called.
 */
#include "platform/analytics/MemoryEventQueue.h"

#include <utility>

namespace Platform::Analytics {

void MemoryEventQueue::OpenAsync(std::function<void(std::error_code)> answer) {
    if (!answer) return;
    if (_options.answerLater) {
        _waiting.push_back(std::move(answer));
        return;
    }
    answer(Open());
}

void MemoryEventQueue::Answer() {
    // Emptied first, so an OpenAsync made from inside an answer waits for the next Answer().
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& answer : waiting) answer(Open());
}

}  // namespace Platform::Analytics
