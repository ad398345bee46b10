#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Platform {
class AsyncOperation;
}

namespace Game::Behaviours {

// The first scene's splash. It loads the main scene in the background with
// activation held back, keeps the splash up for at least _splashDuration
// seconds of game time, then activates the main scene (Close) and hides the
// splash in the frame the main scene wakes. Close runs once, after whichever
// of the minimum time and the load ends last; Closing and Closed are raised
// at the end of the minimum time even while the load goes on. A main scene
// that never loads keeps the splash up.
class SplashBehaviour : public Platform::Component {
public:
    static constexpr float kLoadDelay = 0.1f;  // unscaled seconds before the load starts
    static constexpr int kLoadPriority = 100;

    Platform::Event<> Closing;
    Platform::Event<> Closed;

    // ---- set in the scene ----
    float _splashDuration = 1.0f;  // scaled seconds
    Platform::Ref<Platform::GameObject> _splash;
    std::string _mainScene;
    // The splash scene's own copies of app-wide controllers (its theme
    // controller): destroyed before the main scene, which brings its own, wakes.
    std::vector<Platform::Ref<Platform::GameObject>> _givesWay;
    // ----

    // True from creation until the splash is hidden.
    bool IsActive() const { return _isActive; }
    // Runs `action` at Closing, or at once when the splash is hidden or
    // Closing has been raised already.
    void DoBeforeClosing(std::function<void()> action);
    // Runs `action` at Closed, or at once when the splash is hidden or
    // Closed has been raised already.
    void DoAfterClosed(std::function<void()> action);

    // The background load of the main scene (null before it starts, or for an unknown scene).
    const Platform::AsyncOperation* Load() const { return _load.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine Run();
    Platform::Routine Close();
    void OnLoadCompleted();
    void OnActivated();
    void RunOnce(Platform::Event<>& event, std::function<void()> action);

    std::shared_ptr<Platform::AsyncOperation> _load;
    bool _isActive = false;
    bool _delayCompleted = false;
    bool _closeStarted = false;
    Platform::ConnectionSet _loadListeners;
};

}  // namespace Game::Behaviours
