#include "platform/remoteconfig/RemoteConfigSdk.h"

namespace Platform::RemoteConfig {

// The page has one thread: what the desktop hands its worker (writing the
// cache file, a few kilobytes in the page's memory) runs at once.
void RemoteConfigSdk::RunOffMainThread(std::function<void()> job) {
    job();
}

// Never called: the page's jobs do not wait.
void RemoteConfigSdk::WorkLoop() {}

}  // namespace Platform::RemoteConfig
