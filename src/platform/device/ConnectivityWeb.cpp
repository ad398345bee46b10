#include "platform/device/Connectivity.h"

extern "C" int numora_navigator_online();  // web/numora-library.js

namespace Platform {

// The page cannot ask a resolver; its online state (the browser's, corrected
// by what the game's fetches found) stands for it.
bool Connectivity::ResolverAnswers() {
    return numora_navigator_online() == 1;
}

}  // namespace Platform
