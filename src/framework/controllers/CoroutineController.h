#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/poolsystem/Pool.h"
#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Essentials::Controllers {

// App-wide routines registered under a text key, all hosted by the one scene
// instance. Every operation is static and acts on that instance.
class CoroutineController : public Utilities::SingletonBehaviour<CoroutineController> {
public:
    // One registry record, reused through a typed pool.
    struct VelkRoutine {
        std::string Type;     // free-form category ("Base", "general"); stored only
        std::string HashKey;  // compared by exact (ordinal) equality
        // The routine until it is started; the engine holds it from then on.
        Platform::Routine Enumerator;
        Platform::RoutineHandle Instance;  // the engine's handle of the running routine
        Platform::Ref<CoroutineController> Host;
        std::uint64_t Serial = 0;  // tells one use of a pooled record from the next
        bool Starting = false;     // between registration and the engine's handle

        void Set(std::string_view type, std::string_view hashKey, Platform::Routine enumerator);
    };

    // Starts `enumerator` under `hashKey`. A null or empty key logs "HashKey
    // can not be null"; a key in use logs "Couldn't start coroutine already
    // exists!" unless `overrideIfExists`, which drops the old record (its
    // routine runs on untracked).
    static void StartCoroutine(Platform::Routine enumerator, std::string_view hashKey,
                               bool overrideIfExists = false, std::string_view routineType = "general");
    // Runs `action` after `time` seconds (unscaled when `useRealTime`).
    static void DoAfterTime(float time, std::function<void()> action, std::string_view hashKey,
                            bool overrideIfExists = false, bool useRealTime = false,
                            std::string_view routineType = "General");
    // Runs `action` at the end of the current frame, after rendering.
    static void DoNextFrame(std::function<void()> action, std::string_view hashKey,
                            bool overrideIfExists = false, std::string_view routineType = "General");
    // True while a record with this key is registered. A routine that ended
    // by itself, or was stopped with its host, no longer counts.
    static bool IsCoroutineRunning(std::string_view hashKey);
    // Stops and releases the routine under this key; false when none.
    static bool StopCoroutine(std::string_view hashKey);

    // Registered records in start order (for inspection).
    static const std::vector<VelkRoutine*>& ActiveRoutines() { return _activeRoutines; }
    // The pool registry records come from (null before the first use).
    static PoolSystem::Pool<VelkRoutine>* RecordPool();

protected:
    void Awake() override;

private:
    static constexpr int kReadyRecords = 10;

    static int GetRoutine(std::string_view hashKey);
    static void StartRoutineInternal(VelkRoutine* record, CoroutineController& host);
    static void Remove(int index);
    // Takes the records pool from the scene's PoolController, or makes one
    // here when there is none.
    static PoolSystem::Pool<VelkRoutine>& EnsurePool();
    // Forgets records whose pool has gone, and releases those whose routine
    // no longer runs (ended by itself, or stopped with its host).
    static void Prune();

    static inline std::vector<VelkRoutine*> _activeRoutines;
    static inline PoolSystem::Pool<VelkRoutine>* _pool = nullptr;
    // Who owns _pool: the scene's PoolController, or _ownPool.
    static inline Platform::Ref<Platform::Component> _poolOwner;
    static inline std::unique_ptr<PoolSystem::Pool<VelkRoutine>> _ownPool;
    static inline std::uint64_t _nextSerial = 1;
};

// The registry start called on the routine value: StartCoroutine(routine, key).
class CoroutineControllerExtensions {
public:
    static void StartCoroutine(Platform::Routine enumerator, std::string_view hashKey,
                               bool overrideIfExists = false, std::string_view routineType = "general") {
        CoroutineController::StartCoroutine(std::move(enumerator), hashKey, overrideIfExists, routineType);
    }
};

}  // namespace Essentials::Controllers
