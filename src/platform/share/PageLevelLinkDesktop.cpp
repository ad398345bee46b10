/*
 * Takes the callback and drops it, so it never runs here.
 */
#include "platform/share/PageLevelLink.h"

namespace Platform {

void PageLevelLink::Watch(std::function<void(const std::string&)>) {}

}  // namespace Platform
