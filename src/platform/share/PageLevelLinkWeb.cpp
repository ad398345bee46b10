#include <emscripten/emscripten.h>

#include <utility>

#include "platform/share/PageLevelLink.h"

// Reads the address now and on each hashchange (web/numora-library.js).
extern "C" void numora_watch_level_link();

namespace {

std::function<void(const std::string&)>& Opener() {
    static std::function<void(const std::string&)> open;
    return open;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void numora_level_link(const char* code) {
    if (Opener() && code) Opener()(code);
}

namespace Platform {

void PageLevelLink::Watch(std::function<void(const std::string&)> open) {
    Opener() = std::move(open);
    numora_watch_level_link();
}

}  // namespace Platform
