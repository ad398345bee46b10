#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace App {

struct BuildContext;

// "AppOpenNotice": the moment before the ad shown on coming back to the
// game, a card over a dimmed screen that says an ad follows. It takes every
// touch and has no buttons: the ad replaces it.
struct AppOpenNoticeView {
    Platform::Ref<Platform::GameObject> Root;

    static AppOpenNoticeView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
