#include <emscripten/emscripten.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "platform/log/Log.h"
#include "platform/share/ShareService.h"

// The page's share sheet, else its clipboard (web/numora-library.js); the
// answer comes later through numora_share_settled.
extern "C" void numora_share(int id, const char* text);
// The page's address without its hash, malloc'd.
extern "C" char* numora_page_address();

namespace Platform {
namespace {

std::map<int, std::function<void(ShareOutcome)>>& Waiting() {
    static std::map<int, std::function<void(ShareOutcome)>> waiting;
    return waiting;
}

class WebShareService : public IShareService {
public:
    void Share(const std::string& text, std::function<void(ShareOutcome)> done) override {
        const int id = _next++;
        Waiting().emplace(id, std::move(done));
        numora_share(id, text.c_str());
    }

    std::string PageAddress() const override {
        char* address = numora_page_address();
        std::string text = address ? address : "";
        std::free(address);
        return text;
    }

private:
    int _next = 1;
};

}  // namespace

std::shared_ptr<IShareService> MakePlatformShareService() {
    return std::make_shared<WebShareService>();
}

}  // namespace Platform

// 0: the share sheet took it, 1: it is on the clipboard, else it failed.
extern "C" EMSCRIPTEN_KEEPALIVE void numora_share_settled(int id, int outcome) {
    auto& waiting = Platform::Waiting();
    const auto found = waiting.find(id);
    if (found == waiting.end()) return;
    std::function<void(Platform::ShareOutcome)> done = std::move(found->second);
    waiting.erase(found);
    const Platform::ShareOutcome result = outcome == 0   ? Platform::ShareOutcome::Shared
                                          : outcome == 1 ? Platform::ShareOutcome::Copied
                                                         : Platform::ShareOutcome::Failed;
    if (result == Platform::ShareOutcome::Failed)
        Platform::Log::Error("Share: the page could not share the text");
    if (done) done(result);
}
