#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace Platform {

class Component;
class GameObject;

namespace detail {
void VisitComponents(bool includeInactive, bool (*visit)(void*, Component*), void* context);
}

// Points of a frame where outside systems (input, tweens, rendering) hook in.
enum class FramePhase {
    Input,       // first: deliver input events
    FixedStep,   // after each fixed step's FixedUpdate, before its fixed-step waits
    Update,      // after every Update, before routines
    LateUpdate,  // after every LateUpdate
    Tweens,      // after LateUpdate hooks
    Render,      // after tweens
    FrameEnd,    // last: after deferred destroys and scene loads
};
inline constexpr int kFramePhaseCount = 7;

// The frame loop, owner of the scenes, the routine runner and the clocks. One per process at a
// time (tests make and drop their own; see EngineHarness). Main thread only.
//
// Tick(), one frame:
//   clocks -> Input hooks -> Start of components that became active -> fixed steps (each:
//   FixedUpdate, FixedStep hooks, WaitForFixedUpdate routines; at most MaxFixedStepsPerFrame, the
//   backlog beyond that is dropped) -> Update -> Update hooks -> routines -> LateUpdate ->
//   LateUpdate hooks -> Tweens hooks -> Render hooks -> EndOfFrame routines -> deferred destroys
//   -> scene loads -> FrameEnd hooks.
// Components and routines added during a phase join from the next phase that starts after them
// (components enabled mid-frame get Start, FixedUpdate and Update from the next frame on).
// Scaled time advances by the real delta, capped at Time::maximumDeltaTime, times the time scale.
//
// While the application is paused (NotifyPause(true) until NotifyPause(false)) no game time passes:
// a frame then only delivers input (Input hooks), runs deferred destroys and the FrameEnd hooks;
// the clocks, the frame count, components, routines, tweens and drawing stand still, and resuming
// continues where they stopped. The clock's own reading (Clock().Now()) goes on.
class Engine {
public:
    // Uses clock when given (not owned), else a SystemClock of its own.
    explicit Engine(IClock* clock = nullptr);
    // Destroys every scene (OnDisable, OnDestroy) and stops every routine.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();  // the running engine; std::logic_error when there is none
    static Engine* Current();   // the running engine or null

    void Tick();  // runs one frame
    // Runs count frames; with a ManualClock, advances it by frameSeconds before each.
    void RunFrames(int count, double frameSeconds = 1.0 / 60.0);
    // Runs frames of frameSeconds until seconds have passed; needs a ManualClock (else
    // std::invalid_argument).
    void RunFor(double seconds, double frameSeconds = 1.0 / 60.0);

    // Calls hook at that phase of every frame until the connection is disconnected.
    Connection AddPhaseHook(FramePhase phase, std::function<void()> hook);

    void Quit() { _quitRequested = true; }  // asks the main loop to stop (it then calls NotifyQuit)
    bool IsQuitting() const { return _quitRequested; }
    bool IsPaused() const { return _paused; }
    // Calls OnApplicationPause / OnApplicationFocus / OnApplicationQuit on every active component,
    // in the order they became active. A pause takes effect from the next frame on.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    IClock& Clock() const { return *_clock; }
    int MaxFixedStepsPerFrame() const { return _maxFixedSteps; }
    void SetMaxFixedStepsPerFrame(int steps) { _maxFixedSteps = steps < 1 ? 1 : steps; }
    int RunningRoutineCount() const;
    int ActiveComponentCount() const;  // components whose OnEnable ran and OnDisable has not

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend GameObject* Instantiate(const GameObject&, GameObject*);
    friend void Destroy(Object*);
    friend void DestroyImmediate(Object*);
    friend void DontDestroyOnLoad(GameObject*);
    friend void detail::RegisterWait(Routine::Handle, detail::WaitKind, double);
    friend void detail::RegisterPredicate(Routine::Handle, bool (*)(void*), void*, bool);
    friend void detail::VisitComponents(bool, bool (*)(void*, Component*), void*);

    // Keeps engine callbacks from changing the tree under a walk: immediate destroys asked inside
    // one wait until the outermost returns.
    struct CallbackScope {
        Engine& engine;
        explicit CallbackScope(Engine& e) : engine(e) { ++engine._callbackDepth; }
        ~CallbackScope() {
            if (--engine._callbackDepth == 0 && !engine._immediateQueue.empty()) engine.FlushImmediate();
        }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

    struct PendingLoad {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;  // null for LoadScene
        std::unique_ptr<Scene> built;
    };

    // lifecycle
    void Sync(Component* c);
    void RefreshActivation(GameObject* root);
    void CollectChanged(GameObject* go, bool parentActive);
    void RegisterActive(Component* c);
    void UnregisterActive(Component* c);
    void QueueStart(Component* c);
    void ForgetComponent(Component* c);
    template <class F>
    void Guarded(Component* c, const char* what, F&& call);

    // destroy
    void RequestDestroy(Object* object);
    void RequestImmediate(Object* object);
    void DestroyNow(Object* object);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void FlushImmediate();
    void RunDeferredDestroys();

    // routines
    RoutineHandle StartRoutine(Component* host, Routine routine);
    void StopRoutine(Component* host, RoutineHandle handle);
    void StopRoutinesOf(Component* host);
    bool IsRoutineRunning(const Component* host, RoutineHandle handle) const;
    detail::RoutineRecord* RecordFor(RoutineHandle handle) const;
    void ResumeRecord(detail::RoutineRecord* rec);
    void StopRecord(detail::RoutineRecord* rec);
    void FinishRecord(detail::RoutineRecord* rec);
    void SetWaitKind(detail::RoutineRecord* rec, detail::WaitKind kind);
    void RunRoutinePhase();
    void RunEndOfFrameRoutines();
    void RunFixedStepRoutines();
    void CompactLists();

    // scenes
    Scene* NewRootTarget() const;
    void ProcessSceneLoads();
    bool ProcessLoad(PendingLoad& load);
    void UnloadSceneObjects(Scene* scene);
    void ActivateScene(Scene* scene);

    // frame parts
    void UpdateClocks();
    void HoldClocks();
    void RunStarts();
    void RunFixedSteps();
    template <class F>
    void ForEachStarted(const char* what, F&& call);
    template <class F>
    void NotifyAll(const char* what, F&& call);

    static Engine* s_current;

    std::unique_ptr<IClock> _ownClock;
    IClock* _clock;
    double _lastNow = 0.0;

    std::vector<Component*> _active;  // in the order they became active; null = removed
    std::size_t _activeHoles = 0;
    std::vector<Component*> _startQueue;
    std::vector<Component*> _scratch;  // walk snapshots, used as a stack
    int _callbackDepth = 0;
    bool _flushing = false;
    std::vector<Ref<Object>> _immediateQueue;
    std::vector<Ref<Object>> _destroyQueue;

    std::vector<std::unique_ptr<detail::RoutineRecord>> _records;
    std::vector<std::uint32_t> _freeRecords;
    std::vector<detail::RoutineRecord*> _running;  // in start order; null = ended
    std::size_t _runningHoles = 0;
    std::array<int, 8> _waiting{};  // routines per wait kind
    std::uint64_t _epoch = 1;

    std::array<Event<>, kFramePhaseCount> _hooks;

    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;  // loaded, in load order
    std::unique_ptr<Scene> _keptScene;            // DontDestroyOnLoad
    Scene* _activeScene = nullptr;
    Scene* _buildTarget = nullptr;
    std::vector<PendingLoad> _pendingLoads;
    Event<Scene&, LoadSceneMode> _sceneLoaded;

    int _maxFixedSteps = 8;
    bool _quitRequested = false;
    bool _paused = false;
    bool _inTick = false;
    bool _shuttingDown = false;
};

}  // namespace Platform
