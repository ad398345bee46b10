#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

enum class ShareOutcome {
    Shared,  // the system's share sheet took it
    Copied,  // it is on the clipboard
    Failed,
};

// Hands a line of text to whatever the platform shares with. The outcome may
// come later than the call (a browser's share sheet answers when it closes).
class IShareService {
public:
    virtual ~IShareService() = default;
    virtual void Share(const std::string& text, std::function<void(ShareOutcome)> done) = 0;
    // The address a level's link starts from where the game runs in a page; empty elsewhere.
    virtual std::string PageAddress() const { return {}; }

    // The platform's service unless one was set.
    static IShareService& Current();
    static void SetCurrent(std::shared_ptr<IShareService> service);
};

// The service of this build (one file per platform defines it).
std::shared_ptr<IShareService> MakePlatformShareService();

}  // namespace Platform
