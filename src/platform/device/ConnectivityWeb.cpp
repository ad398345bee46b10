#include "platform/device/Connectivity.h"

#include <emscripten/em_js.h>

EM_JS(int, numora_navigator_online, (), { return navigator.onLine ? 1 : 0; });

namespace Platform {

// The page cannot ask a resolver; the browser's own online state stands for it.
bool Connectivity::ResolverAnswers() {
    return numora_navigator_online() == 1;
}

}  // namespace Platform
