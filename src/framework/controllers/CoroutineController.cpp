/*
 * Keeps a static registry of running routines by text key, with records drawn from a pool. A start
 * drops stale records, checks the key, takes a record and hands the routine to the scene instance,
 * which runs it up to its first wait. The end of a routine is not reported back; its record goes
 * when a later call prunes, which is why lookups prune first. The delay helpers wrap a callback in
 * a routine and use the same start.
 */
#include "framework/controllers/CoroutineController.h"

#include <utility>

#include "framework/poolsystem/PoolController.h"
#include "framework/utilities/WaitPool.h"
#include "platform/log/Log.h"

namespace Essentials::Controllers {

namespace {

// Parameters are taken by value because the coroutine outlives the call; its frame keeps the
// copies until the wait is over.
Platform::Routine AfterTime(float time, std::function<void()> action, bool useRealTime) {
    if (useRealTime)
        co_await Utilities::WaitPool::WaitRealtime(time);
    else
        co_await Utilities::WaitPool::Wait(time);
    if (action) action();
}

Platform::Routine AtEndOfFrame(std::function<void()> action) {
    co_await Platform::EndOfFrame{};
    if (action) action();
}

}  // namespace

void CoroutineController::VelkRoutine::Set(std::string_view type, std::string_view hashKey,
                                           Platform::Routine enumerator) {
    Type = type;
    HashKey = hashKey;
    Enumerator = std::move(enumerator);
}

void CoroutineController::Awake() {
    // A new scheduler starts with an empty registry; earlier records go back
    // to their pool when it still exists.
    Prune();
    while (!_activeRoutines.empty()) Remove(static_cast<int>(_activeRoutines.size()) - 1);
    // Forgetting the pool makes EnsurePool choose again, so a PoolController present now is
    // preferred to the pool made here.
    _pool = nullptr;
    EnsurePool();
}

PoolSystem::Pool<CoroutineController::VelkRoutine>* CoroutineController::RecordPool() {
    Prune();
    return _pool;
}

// Returns the current pool if there is one. Callers prune beforehand, so that a pool whose owner
// has gone is not handed out.
PoolSystem::Pool<CoroutineController::VelkRoutine>& CoroutineController::EnsurePool() {
    if (_pool != nullptr) return *_pool;
    if (auto* pools = PoolSystem::PoolController::Instance()) {
        _pool = pools->CreatePool<VelkRoutine>(kReadyRecords);
        _poolOwner = pools;
    } else {
        if (!_ownPool) _ownPool = std::make_unique<PoolSystem::Pool<VelkRoutine>>(kReadyRecords);
        _pool = _ownPool.get();
        _poolOwner.Reset();
    }
    return *_pool;
}

void CoroutineController::Prune() {
    if (_pool != nullptr && _pool != _ownPool.get() && !_poolOwner) {
        // The PoolController went, and the records with it.
        _activeRoutines.clear();
        _pool = nullptr;
    }
    // Walks backwards because Remove erases by index, which shifts only the entries already
    // visited.
    for (int i = static_cast<int>(_activeRoutines.size()) - 1; i >= 0; --i) {
        VelkRoutine* record = _activeRoutines[static_cast<size_t>(i)];
        // A starting record has no engine handle yet and would look finished, so it must be left
        // alone.
        if (record->Starting) continue;
        CoroutineController* host = record->Host.Get();
        if (host == nullptr || !host->IsRoutineRunning(record->Instance)) Remove(i);
    }
}

// Needs a valid index. The record is cleared before it returns to the pool, so a pooled record
// keeps no routine or host.
void CoroutineController::Remove(int index) {
    VelkRoutine* record = _activeRoutines[static_cast<size_t>(index)];
    _activeRoutines.erase(_activeRoutines.begin() + index);
    record->Enumerator = Platform::Routine();
    record->Host.Reset();
    record->Instance = {};
    // Serials start at 1, so 0 matches no start and marks the record as released.
    record->Serial = 0;
    record->Starting = false;
    if (_pool != nullptr) _pool->ReturnObjectToPool(record);
}

int CoroutineController::GetRoutine(std::string_view hashKey) {
    for (size_t i = 0; i < _activeRoutines.size(); ++i)
        if (_activeRoutines[i]->HashKey == hashKey) return static_cast<int>(i);
    return -1;
}

void CoroutineController::StartCoroutine(Platform::Routine enumerator, std::string_view hashKey,
                                         bool overrideIfExists, std::string_view routineType) {
    if (hashKey.empty()) {
        Platform::Log::Info("HashKey can not be null");
        return;
    }
    Prune();
    int existing = GetRoutine(hashKey);
    if (existing >= 0) {
        if (!overrideIfExists) {
            Platform::Log::Info("Couldn't start coroutine already exists!");
            return;
        }
        // The old routine is not stopped; it runs on untracked.
        Remove(existing);
    }
    CoroutineController* host = Instance();
    // Without the scheduler nothing could run the routine; a record would
    // only block its key.
    if (host == nullptr) return;
    VelkRoutine* record = EnsurePool().GetObject();
    record->Set(routineType, hashKey, std::move(enumerator));
    _activeRoutines.push_back(record);
    StartRoutineInternal(record, *host);
}

void CoroutineController::StartRoutineInternal(VelkRoutine* record, CoroutineController& host) {
    // Tells whether the record still belongs to this start. If it gets serial 5 and the routine's
    // first step releases it, the serial becomes 0, or a higher number once reused, and no longer
    // equals 5.
    const std::uint64_t serial = _nextSerial++;
    record->Serial = serial;
    record->Host = &host;
    record->Starting = true;
    // The routine runs up to its first wait right here, and may itself use
    // the registry meanwhile.
    Platform::RoutineHandle handle = host.StartRoutine(std::move(record->Enumerator));
    // Writing the handle now would damage a record that is back in the pool or serving another
    // routine.
    if (record->Serial != serial) return;  // released while it ran
    record->Instance = handle;
    record->Starting = false;
    // A routine that finished without waiting is already over, so its record is released and its
    // key freed at once.
    Prune();
}

void CoroutineController::DoAfterTime(float time, std::function<void()> action, std::string_view hashKey,
                                      bool overrideIfExists, bool useRealTime, std::string_view routineType) {
    // The routine is built before the key is checked; if the start is refused, it is dropped
    // together with the action.
    StartCoroutine(AfterTime(time, std::move(action), useRealTime), hashKey, overrideIfExists, routineType);
}

void CoroutineController::DoNextFrame(std::function<void()> action, std::string_view hashKey,
                                      bool overrideIfExists, std::string_view routineType) {
    StartCoroutine(AtEndOfFrame(std::move(action)), hashKey, overrideIfExists, routineType);
}

bool CoroutineController::IsCoroutineRunning(std::string_view hashKey) {
    Prune();
    return GetRoutine(hashKey) >= 0;
}

bool CoroutineController::StopCoroutine(std::string_view hashKey) {
    Prune();
    int index = GetRoutine(hashKey);
    if (index < 0) return false;
    VelkRoutine* record = _activeRoutines[static_cast<size_t>(index)];
    // The handle is needed to stop the routine, so this must come before Remove, which clears it.
    if (CoroutineController* host = record->Host.Get()) host->StopRoutine(record->Instance);
    Remove(index);
    return true;
}

}  // namespace Essentials::Controllers
