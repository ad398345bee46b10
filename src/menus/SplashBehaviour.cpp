/*
 * Run starts the load, waits out the minimum time and sets _delayCompleted. Run and
 * OnLoadCompleted each check the other's condition, so whichever comes second starts Close. Close
 * releases the held activation, and OnActivated then makes the main scene the active one and hides
 * the splash. Actions given to DoBeforeClosing or DoAfterClosed wait in the two events until Run
 * raises them.
 */
#include "menus/SplashBehaviour.h"

#include <utility>

#include "platform/engine/Scene.h"

namespace Game::Behaviours {

void SplashBehaviour::Awake() {
    _isActive = true;
    if (Platform::GameObject* splash = _splash.Get()) splash->SetActive(true);
}

void SplashBehaviour::Start() {
    StartRoutine(Run());
}

void SplashBehaviour::OnDestroy() {
    _loadListeners.Clear();
}

Platform::Routine SplashBehaviour::Run() {
    co_await Platform::WaitForSecondsRealtime(kLoadDelay);
    _load = Platform::SceneManager::LoadSceneAsync(_mainScene, Platform::LoadSceneMode::Additive);
    if (_load) {
        _load->SetAllowSceneActivation(false);
        _load->SetPriority(kLoadPriority);
        _loadListeners += _load->Loaded.Subscribe([this](Platform::AsyncOperation&) { OnLoadCompleted(); });
        _loadListeners += _load->Completed.Subscribe([this](Platform::AsyncOperation&) { OnActivated(); });
    }
    co_await Platform::WaitForSeconds(_splashDuration);
    Closing.Raise();
    // Set between the two events: an action run by Closing that calls DoAfterClosed is still
    // queued for the raise below, while one run by Closed that calls it runs at once.
    _delayCompleted = true;
    if (_load && _load->IsLoaded()) StartRoutine(Close());
    Closed.Raise();
}

void SplashBehaviour::OnLoadCompleted() {
    if (_delayCompleted) StartRoutine(Close());
}

Platform::Routine SplashBehaviour::Close() {
    // Both Run and OnLoadCompleted may start this routine; the flag lets only the first go on.
    if (_closeStarted || !_load) co_return;
    _closeStarted = true;
    for (const auto& object : _givesWay)
        if (Platform::GameObject* o = object.Get()) Platform::Destroy(o);
    // Destroys take effect at the end of a frame, before that frame's scene
    // loads: one frame later nothing of them is left when the main scene wakes.
    co_await Platform::NextFrame{};
    _load->SetAllowSceneActivation(true);
}

// Raised in the frame the main scene wakes, so no frame shows both.
void SplashBehaviour::OnActivated() {
    _loadListeners.Clear();
    if (Platform::Scene* main = Platform::SceneManager::GetSceneByName(_mainScene))
        Platform::SceneManager::SetActiveScene(main);
    _isActive = false;
    if (Platform::GameObject* splash = _splash.Get()) splash->SetActive(false);
}

void SplashBehaviour::RunOnce(Platform::Event<>& event, std::function<void()> action) {
    // The handler needs its own connection, which exists only once Subscribe returns; the shared
    // holder lets the lambda capture it beforehand.
    auto connection = std::make_shared<Platform::Connection>();
    *connection = event.Subscribe([connection, action = std::move(action)] {
        connection->Disconnect();  // one-shot: gone before the action runs
        action();
    });
}

void SplashBehaviour::DoBeforeClosing(std::function<void()> action) {
    if (!action) return;
    if (!_isActive || _delayCompleted)
        action();
    else
        RunOnce(Closing, std::move(action));
}

void SplashBehaviour::DoAfterClosed(std::function<void()> action) {
    if (!action) return;
    if (!_isActive || _delayCompleted)
        action();
    else
        RunOnce(Closed, std::move(action));
}

}  // namespace Game::Behaviours
