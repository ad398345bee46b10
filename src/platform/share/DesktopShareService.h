#pragma once

#include <filesystem>

#include "platform/share/ShareService.h"

namespace Platform {

// The desktop shares through SDL's clipboard. With NUMORA_URL_LOG set (for
// tests) each share is also appended to that file as the line "share:TEXT".
class DesktopShareService : public IShareService {
public:
    static constexpr const char* kLogPrefix = "share:";

    DesktopShareService();
    void Share(const std::string& text, std::function<void(ShareOutcome)> done) override;

private:
    std::filesystem::path _logFile;  // empty: no log
};

}  // namespace Platform
