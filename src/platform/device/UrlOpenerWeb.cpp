#include "platform/device/UrlOpener.h"

#include <emscripten/em_js.h>

#include <cstdlib>

// A mail link goes to the page itself, so the browser hands it to the mail
// program without an empty tab; a web link opens a new tab.
EM_JS(int, numora_open_link, (const char* url), {
    const link = UTF8ToString(url);
    if (/ ^mailto : / i.test(link)) {
        window.location.href = link;
        return 1;
    }
    // With "noopener" window.open answers null even when the tab opened.
    window.open(link, "_blank", "noopener");
    return 1;
});

namespace Platform {

// Only the desktop's opener command carries a link; the settings programs do not exist here.
UrlOpener::UrlOpener()
    : _launcher([](const std::vector<std::string>& argv) {
          return argv.size() == 2 && argv[0] == "xdg-open" && numora_open_link(argv[1].c_str()) == 1;
      }) {
    const char* log = std::getenv(kLogVariable);
    if (log && *log) _logFile = log;
}

bool UrlOpener::SpawnDetached(const std::vector<std::string>&) {
    return false;
}

}  // namespace Platform
