#pragma once

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Event.h"

namespace Game::Controllers {

// Forwards the engine's application notifications, unchanged, to three
// static events. Keeps no state.
class GameController : public Essentials::Utilities::SingletonBehaviour<GameController> {
public:
    static inline Platform::Event<> ApplicationQuit;
    static inline Platform::Event<bool> ApplicationPause;  // paused
    static inline Platform::Event<bool> ApplicationFocus;  // focused

protected:
    void OnApplicationQuit() override { ApplicationQuit.Raise(); }
    void OnApplicationPause(bool paused) override { ApplicationPause.Raise(paused); }
    void OnApplicationFocus(bool focused) override { ApplicationFocus.Raise(focused); }
};

}  // namespace Game::Controllers
