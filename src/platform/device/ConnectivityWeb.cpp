#include "platform/device/Connectivity.h"

extern "C" int numora_navigator_online();  // web/numora-library.js

namespace Platform {

// The page cannot ask a resolver; the browser's own online state stands for it.
bool Connectivity::ResolverAnswers() {
    return numora_navigator_online() == 1;
}

}  // namespace Platform
