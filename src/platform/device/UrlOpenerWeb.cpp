#include "platform/device/UrlOpener.h"

#include <cstdlib>

// Opens a web or mail link as the browser does (web/numora-library.js).
extern "C" int numora_open_link(const char* url);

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
