#include "platform/remoteconfig/UrlFetcher.h"

namespace Platform::RemoteConfig {

void UrlFetcher::InitialiseOnce() {}

// A fetch here blocks its caller, which the page's one thread cannot do.
FetchAnswer UrlFetcher::Fetch(const std::string&, std::chrono::milliseconds, std::size_t,
                              const std::atomic<bool>&) {
    return {false, {}, "no blocking fetch in the browser"};
}

}  // namespace Platform::RemoteConfig
