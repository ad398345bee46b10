/*
 * Desktop build of the hook: its arguments are ignored and nothing is stored.
 */
#include "platform/automation/PageHook.h"

namespace Platform {

void PageHook::Attach(UiSystem&, Engine&, ToWindow) {}

}  // namespace Platform
