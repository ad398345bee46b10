#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class ToastBehaviour;
}

namespace App {

struct BuildContext;

// "Toast": a short line in a pill high over everything ("Copied", a refused
// level link), hidden until shown; it takes no touch.
struct ToastView {
    Platform::Ref<Game::Behaviours::ToastBehaviour> Toast;

    static ToastView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
