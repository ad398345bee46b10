/*
 * Drives the object world frame by frame: Tick advances the clocks, runs component callbacks and
 * phase hooks, resumes waiting routines, then carries out queued destroys and scene loads.
 * Activation changes go through RefreshActivation, which updates the flags of a tree, and Sync,
 * which fires the matching callbacks. Active components and running routines sit in
 * index-addressed lists; removal leaves a null hole, so loops in progress stay valid until
 * CompactLists closes the gaps at the end of the frame. Callbacks may create, disable or destroy
 * objects, so flags are set before the calls they guard. One engine exists at a time, reached
 * through s_current.
 */
#include "platform/engine/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace Platform {

using detail::Clocks;
using detail::RoutineRecord;
using detail::WaitKind;

Engine* Engine::s_current = nullptr;

namespace {

// Turns a type into a short name for log messages: "Platform::Spinner" becomes "Spinner". If
// demangling fails, the raw name is used. The demangler allocates its result with malloc, hence
// the free, which also accepts null.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    const auto colon = out.rfind("::");
    return colon == std::string::npos ? out : out.substr(colon + 2);
}

std::string ObjectName(const Component* c) {
    return c->gameObject().Name();
}

// An exception_ptr cannot be read directly, so it is rethrown and caught here to reach its text.
std::string ExceptionText(const std::exception_ptr& ex) {
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// ---------------------------------------------------------------- construction

Engine::Engine(IClock* clock) {
    if (s_current) throw std::logic_error("An Engine is already running");
    if (!clock) {
        _ownClock = std::make_unique<SystemClock>();
        clock = _ownClock.get();
    }
    _clock = clock;
    s_current = this;
    auto& t = Clocks();
    // Time state is global, so it is reset here to keep values of an earlier engine out. The
    // origin is the current clock reading, which makes unscaledTime count from the engine's start.
    t = detail::TimeState{};
    t.clock = _clock;
    t.origin = _clock->Now();
    _lastNow = t.origin;

    // This scene counts as activated from the start, so root objects created before the first load
    // have an active scene to go to.
    std::unique_ptr<Scene> untitled(new Scene("Untitled"));
    untitled->_activated = untitled->_loaded = true;
    _activeScene = untitled.get();
    _scenes.push_back(std::move(untitled));
    _keptScene.reset(new Scene("DontDestroyOnLoad"));
    _keptScene->_activated = _keptScene->_loaded = true;
}

Engine::~Engine() {
    _shuttingDown = true;
    // A load that was built but held back already owns objects, so its tree is taken down like
    // that of a live scene.
    for (auto& load : _pendingLoads)
        if (load.built) UnloadSceneObjects(load.built.get());
    _pendingLoads.clear();
    // OnDestroy may create objects; a few passes catch those, the scene destructors take the rest.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
        for (auto& s : _scenes)
            if (!s->_roots.empty()) {
                any = true;
                UnloadSceneObjects(s.get());
            }
        if (!_keptScene->_roots.empty()) {
            any = true;
            UnloadSceneObjects(_keptScene.get());
        }
        if (!any) break;
    }
    for (RoutineRecord* rec : _running)
        if (rec) StopRecord(rec);
    _destroyQueue.clear();
    _immediateQueue.clear();
    // Scenes are released while s_current is still set and the records still exist: the destructor
    // of a component calls ForgetComponent, which uses both.
    _scenes.clear();
    _keptScene.reset();
    _records.clear();
    _hooks = {};
    Clocks() = detail::TimeState{};
    s_current = nullptr;
}

Engine& Engine::Instance() {
    if (!s_current) throw std::logic_error("No Engine is running");
    return *s_current;
}

Engine* Engine::Current() {
    return s_current;
}

// Runs one component callback and turns whatever it throws into a log entry with the callback,
// type and object name, so the loop that made the call goes on to the next component.
template <class F>
void Engine::Guarded(Component* c, const char* what, F&& call) {
    CallbackScope scope(*this);
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + " of " + TypeName(typeid(*c)) + " on '" +
                   ObjectName(c) + "': " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + what + " of " + TypeName(typeid(*c)) + " on '" +
                   ObjectName(c) + "'");
    }
}

// ---------------------------------------------------------------- lifecycle

void Engine::Sync(Component* c) {
    CallbackScope scope(*this);
    GameObject* go = c->_gameObject;
    // Routines end when the object is inactive; a component that is merely disabled keeps its
    // routines.
    if (!go->_activeInHierarchy && c->_routineCount > 0) StopRoutinesOf(c);
    if (go->_activeInHierarchy && !c->_awoken && !c->_destroying) {
        // Set before the call, so a nested Sync started from inside Awake does not run Awake a
        // second time.
        c->_awoken = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
    }
    // Awake may have changed the state; decide on what holds now.
    const bool want = go->_activeInHierarchy && c->_enabled && !c->_destroying;
    if (want && !c->_enabledCalled) {
        // The flag and the list entry are in place before OnEnable runs. If OnEnable disables its
        // own component, the nested Sync then finds _enabledCalled true and fires OnDisable, which
        // keeps the two calls paired.
        c->_enabledCalled = true;
        RegisterActive(c);
        if (!c->_started) QueueStart(c);
        Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    } else if (!want && c->_enabledCalled) {
        c->_enabledCalled = false;
        UnregisterActive(c);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

// Updates _activeInHierarchy down the tree and appends the components of each changed object to
// _scratch, parents before children. When a root is activated, a child whose _activeSelf is false
// stays as it was, and the walk does not enter its subtree.
void Engine::CollectChanged(GameObject* go, bool parentActive) {
    const bool now = go->_activeSelf && !go->_destroying && parentActive;
    if (now == go->_activeInHierarchy) return;  // then nothing below changes either
    go->_activeInHierarchy = now;
    for (auto& c : go->_components) _scratch.push_back(c.get());
    for (auto& child : go->_children) CollectChanged(child.get(), now);
}

void Engine::RefreshActivation(GameObject* root) {
    CallbackScope scope(*this);
    // A child follows its parent, and a root follows its scene. With neither parent nor scene the
    // object counts as inactive, so a detached tree is not awoken.
    const bool parentActive =
        root->_parent ? root->_parent->_activeInHierarchy : (root->_scene && root->_scene->_activated);
    // Flags first, callbacks after, on a snapshot: callbacks see a consistent tree and may change it.
    const size_t begin = _scratch.size();
    CollectChanged(root, parentActive);
    const size_t end = _scratch.size();
    // _scratch is shared as a stack. If the outer call uses entries 0 to 2 and a callback triggers
    // a nested refresh, that one appends from 3 and shrinks back to 3 when done. Access is by
    // index because such growth may move the storage.
    for (size_t i = begin; i < end; ++i) Sync(_scratch[i]);
    _scratch.resize(begin);
}

void Engine::RegisterActive(Component* c) {
    c->_activeSlot = _active.size();
    _active.push_back(c);
}

// Leaves a hole instead of erasing, so the other components keep their slots and a pass over
// _active can go on. The kNoSlot check makes a second call harmless.
void Engine::UnregisterActive(Component* c) {
    if (c->_activeSlot == Component::kNoSlot) return;
    _active[c->_activeSlot] = nullptr;
    c->_activeSlot = Component::kNoSlot;
    ++_activeHoles;
}

void Engine::QueueStart(Component* c) {
    if (c->_startQueued) return;
    c->_startQueued = true;
    c->_startSlot = _startQueue.size();
    _startQueue.push_back(c);
}

// Called from the destructor of a component to remove the raw pointers the engine still holds to
// it. The start slot is nulled rather than erased, since RunStarts may be walking the queue.
void Engine::ForgetComponent(Component* c) {
    UnregisterActive(c);
    if (c->_startQueued) {
        _startQueue[c->_startSlot] = nullptr;
        c->_startQueued = false;
    }
    if (c->_routineCount > 0) StopRoutinesOf(c);
}

// ---------------------------------------------------------------- destroy

void Engine::RequestDestroy(Object* object) {
    // Repeated requests for the same object are dropped. Until RunDeferredDestroys handles the
    // entry the object stays active and gets callbacks, but name lookups and component visits
    // already skip it.
    if (object->_pendingDestroy) return;
    object->_pendingDestroy = true;
    _destroyQueue.emplace_back(object);
}

void Engine::RequestImmediate(Object* object) {
    // While a callback is running, the object might be one that the calling code is still using,
    // so the destroy is queued for FlushImmediate. Otherwise it happens before this call returns.
    if (_callbackDepth > 0) {
        object->_pendingDestroy = true;
        _immediateQueue.emplace_back(object);
        return;
    }
    DestroyNow(object);
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

// Destroys a whole tree in fixed steps: mark, disable, OnDestroy, release. A repeated call for an
// object already marked returns at once, so a callback may ask to destroy its own object or a
// child of it.
void Engine::DestroyObjectNow(GameObject* go) {
    if (go->_destroying) return;
    {
        CallbackScope scope(*this);
        go->_pendingDestroy = true;
        struct Mark {
            static void Run(GameObject* o) {
                o->_destroying = true;
                for (auto& c : o->_children) Run(c.get());
            }
        };
        // The entire subtree is marked before any callback runs, so nothing in it can be activated
        // again: CollectChanged treats a destroying object as inactive.
        Mark::Run(go);
        RefreshActivation(go);  // OnDisable everywhere, routines stopped

        const size_t begin = _scratch.size();
        struct Collect {
            static void Run(GameObject* o, std::vector<Component*>& out) {
                for (auto& c : o->_components) out.push_back(c.get());
                for (auto& child : o->_children) Run(child.get(), out);
            }
        };
        // Collected after the OnDisable calls, so components that those calls added are included.
        // Parents come before children, and the list uses the same _scratch stack as
        // RefreshActivation.
        Collect::Run(go, _scratch);
        const size_t end = _scratch.size();
        for (size_t i = begin; i < end; ++i) {
            Component* c = _scratch[i];
            c->_destroying = true;
            // A component that was never awoken gets no OnDestroy, and _destroyCalled rules out a
            // second one.
            if (c->_awoken && !c->_destroyCalled) {
                c->_destroyCalled = true;
                Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
            }
        }
        _scratch.resize(begin);
    }
    // Ownership is taken from the parent or scene before the memory is released, so destructors
    // run when the tree no longer holds the object.
    std::unique_ptr<GameObject> owned = go->TakeFromOwner();
    owned.reset();
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->_destroying) return;
    {
        CallbackScope scope(*this);
        // Set before Sync, which then sees the component as unwanted: it fires OnDisable if
        // OnEnable had run, and does not awaken a component that never was.
        c->_destroying = true;
        c->_pendingDestroy = true;
        Sync(c);
        // Needed besides Sync, which stops routines just when the object is inactive; here the
        // object usually stays active.
        StopRoutinesOf(c);
        if (c->_awoken && !c->_destroyCalled) {
            c->_destroyCalled = true;
            Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    GameObject* go = c->_gameObject;
    // The position is looked up after the callbacks, as they may have added or removed components.
    auto it = std::find_if(go->_components.begin(), go->_components.end(),
                           [c](const auto& p) { return p.get() == c; });
    if (it == go->_components.end()) return;
    // Moved out and erased before release, so the destructor does not run while the vector is
    // being changed.
    std::unique_ptr<Component> owned = std::move(*it);
    go->_components.erase(it);
    owned.reset();
}

void Engine::FlushImmediate() {
    if (_flushing) return;  // the outer flush picks up what nested destroys queue
    _flushing = true;
    while (!_immediateQueue.empty()) {
        // The entry leaves the queue before the destroy runs, because OnDestroy may append further
        // entries and move the storage. Those are handled by this same loop.
        Ref<Object> next = std::move(_immediateQueue.front());
        _immediateQueue.erase(_immediateQueue.begin());
        if (Object* o = next.Get()) DestroyNow(o);
    }
    _flushing = false;
}

void Engine::RunDeferredDestroys() {
    // Walks by index with the size read afresh and copies the entry, since OnDestroy may call
    // Destroy and grow the queue. Objects queued that way go in this same pass; an entry whose
    // object has gone yields null and is skipped.
    for (size_t i = 0; i < _destroyQueue.size(); ++i) {
        Ref<Object> next = _destroyQueue[i];
        if (Object* o = next.Get()) DestroyNow(o);
    }
    _destroyQueue.clear();
}

namespace {
// True just for the root of a detached tree. A child in such a tree, or a component on it, can
// still be destroyed in the normal way.
bool IsDetachedRoot(Object* object) {
    auto* go = dynamic_cast<GameObject*>(object);
    return go && go->Parent() == nullptr && go->IsDetached();
}
}  // namespace

void Destroy(Object* object) {
    if (!object) return;
    if (IsDetachedRoot(object)) {
        Log::Error("A detached object belongs to whoever created it; release it instead of destroying it");
        return;
    }
    Engine::Instance().RequestDestroy(object);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    if (IsDetachedRoot(object)) {
        Log::Error("A detached object belongs to whoever created it; release it instead of destroying it");
        return;
    }
    Engine::Instance().RequestImmediate(object);
}

// Moves a root object into the kept scene, which is not in _scenes and so is left alone when a
// Single load replaces those. A second call for the same object changes nothing.
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Engine& e = Engine::Instance();
    if (object->Parent() || object->IsDetached()) {
        Log::Error("DontDestroyOnLoad only works for root objects of a scene ('" + object->Name() + "')");
        return;
    }
    if (object->_scene == e._keptScene.get()) return;
    std::unique_ptr<GameObject> owned = object->TakeFromOwner();
    e._keptScene->_roots.push_back(std::move(owned));
    object->SetSceneRecursive(e._keptScene.get());
    // The object may come from a scene that is still being built; the kept scene is activated, so
    // its components awaken now. If it was active before, no flag changes and no callback fires.
    e.RefreshActivation(object);
}

// ---------------------------------------------------------------- lookups and copies

namespace {
GameObject* FindIn(GameObject* o, std::string_view name) {
    // Inactive or doomed objects hide their whole subtree.
    if (!o->ActiveInHierarchy() || o->IsPendingDestroy()) return nullptr;
    if (o->Name() == name) return o;
    for (int i = 0; i < o->ChildCount(); ++i)
        if (GameObject* f = FindIn(o->GetChild(i), name)) return f;
    return nullptr;
}

// Visits components depth first. False means the visitor asked to stop and ends the whole walk; a
// skipped subtree returns true, so its siblings are still visited.
bool VisitIn(GameObject* o, bool includeInactive, bool (*visit)(void*, Component*), void* ctx) {
    if (!includeInactive && !o->ActiveInHierarchy()) return true;
    if (o->IsPendingDestroy()) return true;
    for (int i = 0; i < o->ComponentCount(); ++i) {
        Component* c = o->ComponentAt(i);
        if (!c->IsPendingDestroy() && !visit(ctx, c)) return false;
    }
    for (int i = 0; i < o->ChildCount(); ++i)
        if (!VisitIn(o->GetChild(i), includeInactive, visit, ctx)) return false;
    return true;
}
}  // namespace

// Returns the first match, an object before its children, searching the scenes in list order and
// the kept scene last. Null when no active object has the name.
GameObject* GameObject::Find(std::string_view name) {
    Engine& e = Engine::Instance();
    for (auto& s : e._scenes)
        for (auto& r : s->_roots)
            if (GameObject* f = FindIn(r.get(), name)) return f;
    for (auto& r : e._keptScene->_roots)
        if (GameObject* f = FindIn(r.get(), name)) return f;
    return nullptr;
}

void detail::VisitComponents(bool includeInactive, bool (*visit)(void*, Component*), void* context) {
    Engine& e = Engine::Instance();
    for (auto& s : e._scenes)
        for (int i = 0; i < s->RootCount(); ++i)
            if (!VisitIn(s->GetRoot(i), includeInactive, visit, context)) return;
    for (int i = 0; i < e._keptScene->RootCount(); ++i)
        if (!VisitIn(e._keptScene->GetRoot(i), includeInactive, visit, context)) return;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    Engine& e = Engine::Instance();
    CloneMap map;
    std::vector<Component*> clones;
    // Built detached first: a component that cannot be cloned leaves nothing behind.
    auto cloneTree = [&](auto& self, const GameObject& source) -> std::unique_ptr<GameObject> {
        std::unique_ptr<GameObject> copy = GameObject::CreateDetached(source._name);
        copy->_activeSelf = source._activeSelf;
        copy->_transform.CopyLocalFrom(source._transform);
        // Records original and copy for objects and components alike, so that RemapReferences can
        // translate pointers to either.
        map._map[&source] = copy.get();
        for (const auto& component : source._components) {
            std::unique_ptr<Component> clone = component->Clone();
            const Component& cloned = *component;
            if (!clone)
                throw std::invalid_argument("Cannot instantiate '" + source._name + "': component " +
                                            TypeName(typeid(cloned)) +
                                            " cannot be cloned (derive it through Clonable<T>)");
            map._map[component.get()] = clone.get();
            clones.push_back(clone.get());
            clone->_gameObject = copy.get();
            copy->_components.push_back(std::move(clone));
        }
        for (const auto& child : source._children) {
            std::unique_ptr<GameObject> childCopy = self(self, *child);
            childCopy->_parent = copy.get();
            copy->_children.push_back(std::move(childCopy));
        }
        return copy;
    };
    std::unique_ptr<GameObject> root = cloneTree(cloneTree, original);
    root->_name += "(Clone)";
    // Runs once the whole tree is copied, since a component may point to one that is cloned after
    // it, and before activation, so Awake already sees pointers into the copy.
    for (Component* c : clones) c->RemapReferences(map);
    GameObject* raw = root.get();
    Scene* scene = nullptr;
    if (parent) {
        raw->_parent = parent;
        scene = parent->_scene;
        parent->_children.push_back(std::move(root));
    } else {
        // Without a parent the copy joins the scene being built, if a builder is running, or else
        // the active scene.
        scene = e.NewRootTarget();
        scene->_roots.push_back(std::move(root));
    }
    raw->SetSceneRecursive(scene);
    // Callbacks come last, when parent, scene and references are in place. Under an inactive
    // parent nothing fires until that parent is activated.
    e.RefreshActivation(raw);
    return raw;
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* host, Routine routine) {
    if (!routine) return {};
    if (!host->_gameObject || !host->_gameObject->_activeInHierarchy || host->_destroying) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (host->_gameObject ? host->_gameObject->Name() : std::string("?")) + "' is inactive!");
        return {};
    }
    std::uint32_t index;
    if (!_freeRecords.empty()) {
        index = _freeRecords.back();
        _freeRecords.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        _records.push_back(std::make_unique<RoutineRecord>());
        _records.back()->index = index;
    }
    RoutineRecord* rec = _records[index].get();
    rec->inUse = true;
    rec->running = false;
    rec->stopRequested = false;
    // The record takes over the coroutine frame here, and FinishRecord destroys it. The top is the
    // outermost routine, the leaf the one to resume; at the start they are the same.
    rec->top = rec->leaf = routine.Release();
    rec->top.promise().record = rec;
    rec->host = host;
    rec->custom = nullptr;
    rec->test = nullptr;
    rec->listIndex = _running.size();
    _running.push_back(rec);
    ++host->_routineCount;
    // Built before the first resume, because the routine may finish at once. With generation 4 the
    // handle holds 4, finishing raises the record to 5, and RecordFor then treats the handle as
    // stale even if the record is reused.
    const RoutineHandle handle{index, rec->generation};
    ResumeRecord(rec);
    return handle;
}

RoutineRecord* Engine::RecordFor(RoutineHandle handle) const {
    if (!handle.IsValid() || handle.index >= _records.size()) return nullptr;
    RoutineRecord* rec = _records[handle.index].get();
    return rec->inUse && rec->generation == handle.generation ? rec : nullptr;
}

void Engine::StopRoutine(Component* host, RoutineHandle handle) {
    RoutineRecord* rec = RecordFor(handle);
    if (rec && rec->host == host) StopRecord(rec);
}

// Walks by index because destroying a routine's frame can run destructors that start others and
// grow the list. The host's count lets the loop end early.
void Engine::StopRoutinesOf(Component* host) {
    CallbackScope scope(*this);
    for (size_t i = 0; i < _running.size() && host->_routineCount > 0; ++i) {
        RoutineRecord* rec = _running[i];
        if (rec && rec->host == host) StopRecord(rec);
    }
}

bool Engine::IsRoutineRunning(const Component* host, RoutineHandle handle) const {
    RoutineRecord* rec = RecordFor(handle);
    return rec && rec->host == host && !rec->stopRequested;
}

int Engine::RunningRoutineCount() const {
    return static_cast<int>(_running.size() - _runningHoles);
}

int Engine::ActiveComponentCount() const {
    return static_cast<int>(_active.size() - _activeHoles);
}

// Keeps a count of routines per kind of wait, which lets the end-of-frame and fixed-step phases
// return at once when nobody waits for them.
void Engine::SetWaitKind(RoutineRecord* rec, WaitKind kind) {
    --_waiting[static_cast<size_t>(rec->kind)];
    ++_waiting[static_cast<size_t>(kind)];
    rec->kind = kind;
}

// Runs a routine until it suspends again or ends. The wait is cleared first; the next await sets a
// new one through RegisterWait. A routine that was stopped during its own run, or whose top has
// finished, is released afterwards.
void Engine::ResumeRecord(RoutineRecord* rec) {
    CallbackScope scope(*this);
    SetWaitKind(rec, WaitKind::None);
    rec->running = true;
    rec->leaf.resume();
    rec->running = false;
    if (rec->stopRequested || rec->top.done()) FinishRecord(rec);
}

void Engine::StopRecord(RoutineRecord* rec) {
    if (!rec->inUse) return;
    // The host is let go at once, even if the frame must live a little longer, so its count is
    // right and the host may be destroyed. A repeated stop finds no host and does not count down
    // twice.
    if (rec->host) {
        --rec->host->_routineCount;
        rec->host = nullptr;
    }
    if (rec->running) {
        rec->stopRequested = true;  // it is on the stack; its frame goes once it suspends
        return;
    }
    FinishRecord(rec);
}

// Logs a failure, gives the record back for reuse and destroys the coroutine frame. The handle is
// copied first because the record's own fields are cleared, and may be filled again, before the
// frame goes.
void Engine::FinishRecord(RoutineRecord* rec) {
    Routine::Handle top = rec->top;
    if (top.done() && top.promise().exception) {
        const std::string where = rec->host ? " on '" + rec->host->gameObject().Name() + "'" : std::string();
        Log::Error("Routine" + where + " failed: " + ExceptionText(top.promise().exception));
    }
    SetWaitKind(rec, WaitKind::None);
    if (rec->host) {
        --rec->host->_routineCount;
        rec->host = nullptr;
    }
    // A hole is left because a routine phase may be walking the list; CompactLists removes it
    // later.
    _running[rec->listIndex] = nullptr;
    ++_runningHoles;
    rec->inUse = false;
    rec->stopRequested = false;
    ++rec->generation;
    rec->top = rec->leaf = {};
    rec->custom = nullptr;
    rec->test = nullptr;
    _freeRecords.push_back(rec->index);
    top.destroy();  // last: destructors inside may start or stop routines
}

// Notes on the record what a suspending routine waits for. The frame number lets RunRoutinePhase
// put off the first check to the next frame, and the epoch lets the other phases tell old waits
// from those made during their own pass.
void detail::RegisterWait(Routine::Handle h, WaitKind kind, double until) {
    Engine* e = Engine::Current();
    RoutineRecord* rec = h.promise().record;
    if (!e || !rec) throw std::logic_error("A routine can only wait when started by Component::StartRoutine");
    e->SetWaitKind(rec, kind);
    rec->until = until;
    rec->frame = Clocks().frameCount;
    rec->epoch = e->_epoch;
}

// One kind of wait serves both senses: with wanted true the routine goes on once the test holds,
// with wanted false once it no longer does.
void detail::RegisterPredicate(Routine::Handle h, bool (*test)(void*), void* object, bool wanted) {
    RegisterWait(h, WaitKind::Predicate);
    RoutineRecord* rec = h.promise().record;
    rec->test = test;
    rec->testObject = object;
    rec->wanted = wanted;
}

void Routine::CustomAwaiter::await_suspend(Handle h) {
    detail::RegisterWait(h, WaitKind::Custom);
    h.promise().record->custom = instruction;
}

void Engine::RunRoutinePhase() {
    if (_running.size() == _runningHoles) return;
    ++_epoch;
    const auto& t = Clocks();
    // Routines started during this phase lie beyond n and are left for a later frame.
    const size_t n = _running.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord* rec = _running[i];
        // Every wait is first looked at in the frame after it was yielded.
        if (!rec || rec->running || rec->frame >= t.frameCount) continue;
        bool ready = false;
        switch (rec->kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Scaled:
                // The end is a point on the scaled clock, so with a timeScale of 0 this wait makes
                // no progress, while an unscaled one still does.
                ready = t.time >= rec->until;
                break;
            case WaitKind::Unscaled:
                ready = t.unscaledTime >= rec->until;
                break;
            case WaitKind::Predicate:
            case WaitKind::Custom: {
                CallbackScope scope(*this);
                try {
                    ready = rec->kind == WaitKind::Custom ? !rec->custom->keepWaiting()
                                                          : rec->test(rec->testObject) == rec->wanted;
                } catch (const std::exception& e) {
                    const std::string where =
                        rec->host ? " on '" + rec->host->gameObject().Name() + "'" : std::string();
                    Log::Error("Routine" + where + " failed while waiting: " + e.what());
                    // A test that throws would fail again on later frames, so the routine is ended
                    // and its frame destroyed.
                    StopRecord(rec);
                    continue;
                }
                break;
            }
            // Other kinds, such as EndOfFrame and FixedStep, are resumed by their own phases.
            default:
                continue;
        }
        // The test may have stopped this very routine, so the record is checked again before
        // resuming.
        if (ready && rec->inUse && !rec->running) ResumeRecord(rec);
    }
}

void Engine::RunEndOfFrameRoutines() {
    if (_waiting[static_cast<size_t>(WaitKind::EndOfFrame)] == 0) return;
    // If _epoch was 7, this pass is 8: waits made earlier carry 7 or less and are resumed, while
    // one made during the pass carries 8 and is left for the next. There is no frame check, so a
    // wait made in Update ends in the same frame.
    const std::uint64_t pass = ++_epoch;
    const size_t n = _running.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord* rec = _running[i];
        if (rec && !rec->running && rec->kind == WaitKind::EndOfFrame && rec->epoch < pass) ResumeRecord(rec);
    }
}

// Called once per fixed step, so a routine that loops on this wait goes on three times in a frame
// with three steps, and not at all in a frame without one.
void Engine::RunFixedStepRoutines() {
    if (_waiting[static_cast<size_t>(WaitKind::FixedStep)] == 0) return;
    const std::uint64_t pass = ++_epoch;
    const size_t n = _running.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord* rec = _running[i];
        if (rec && !rec->running && rec->kind == WaitKind::FixedStep && rec->epoch < pass) ResumeRecord(rec);
    }
}

// Closes the holes, keeps the order and rewrites the stored slots to match. Tick calls it last,
// when no pass holds an index or a size taken from these lists.
void Engine::CompactLists() {
    if (_activeHoles > 0) {
        size_t w = 0;
        for (Component* c : _active)
            if (c) {
                c->_activeSlot = w;
                _active[w++] = c;
            }
        _active.resize(w);
        _activeHoles = 0;
    }
    if (_runningHoles > 0) {
        size_t w = 0;
        for (RoutineRecord* rec : _running)
            if (rec) {
                rec->listIndex = w;
                _running[w++] = rec;
            }
        _running.resize(w);
        _runningHoles = 0;
    }
}

// ---------------------------------------------------------------- scenes

Scene* Engine::NewRootTarget() const {
    return _buildTarget ? _buildTarget : _activeScene;
}

void Engine::UnloadSceneObjects(Scene* scene) {
    while (!scene->_roots.empty()) {
        GameObject* root = scene->_roots.front().get();
        // DestroyObjectNow returns at once for a root already being destroyed, which would leave
        // this loop without an end; taking the root out of the scene lets it go on.
        if (root->_destroying) {
            std::unique_ptr<GameObject> owned = root->TakeFromOwner();
            continue;
        }
        DestroyObjectNow(root);
    }
}

void Engine::ActivateScene(Scene* scene) {
    CallbackScope scope(*this);
    // Set before the refresh, which reads it for roots. This is the moment when objects made by a
    // builder get Awake and OnEnable.
    scene->_activated = true;
    scene->_loaded = true;
    for (GameObject* root : scene->RootObjects()) RefreshActivation(root);
}

// Works in two stages, build and activation, and returns true when the load is over, including
// when it failed. False means the scene is built but may not be activated yet; load.built is then
// set, so the next call skips the build.
bool Engine::ProcessLoad(PendingLoad& load) {
    if (!load.built) {
        auto it = _builders.find(load.name);
        if (it == _builders.end()) {
            Log::Error("Scene '" + load.name + "' couldn't be loaded because it has not been registered");
            return true;
        }
        SceneBuilder builder = it->second;  // a copy: the builder may register scenes itself
        std::unique_ptr<Scene> scene(new Scene(load.name));
        Scene* previousTarget = _buildTarget;
        // Root objects that the builder creates go into the new scene. The former target is put
        // back on success and on failure alike.
        _buildTarget = scene.get();
        try {
            builder(*scene);
        } catch (const std::exception& ex) {
            _buildTarget = previousTarget;
            Log::Error("Scene '" + load.name + "' failed to build: " + ex.what());
            // The half-built scene is taken down; the scenes already loaded have not been touched
            // yet.
            UnloadSceneObjects(scene.get());
            return true;
        }
        _buildTarget = previousTarget;
        load.built = std::move(scene);
        if (load.operation) {
            load.operation->_progress = 0.9f;
            try {
                load.operation->Loaded.Raise(*load.operation);
            } catch (const std::exception& ex) {
                Log::Error(std::string("Exception in scene load listener: ") + ex.what());
            }
        }
    }
    if (load.operation && !load.operation->_allowSceneActivation) return false;

    Scene* scene = load.built.get();
    std::vector<std::unique_ptr<Scene>> unloaded;
    if (load.mode == LoadSceneMode::Single) {
        // For a Single load the old scenes leave the list before their objects are destroyed, so
        // lookups made from their OnDisable or OnDestroy no longer find them there.
        unloaded = std::move(_scenes);
        _scenes.clear();
    }
    _scenes.push_back(std::move(load.built));
    if (load.mode == LoadSceneMode::Single || !_activeScene) _activeScene = scene;
    // New roots made while the old scenes go (OnDisable/OnDestroy) land in the new one.
    for (auto& s : unloaded) UnloadSceneObjects(s.get());
    unloaded.clear();
    ActivateScene(scene);
    try {
        if (load.operation) {
            load.operation->_progress = 1.0f;
            load.operation->_done = true;
            // Raised after activation, so listeners meet objects that are already awake.
            load.operation->Completed.Raise(*load.operation);
        }
        _sceneLoaded.Raise(*scene, load.mode);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in scene load listener: ") + ex.what());
    }
    return true;
}

void Engine::ProcessSceneLoads() {
    while (!_pendingLoads.empty()) {
        // Moved out first: listeners may ask for more loads, which append to the queue.
        PendingLoad load = std::move(_pendingLoads.front());
        _pendingLoads.erase(_pendingLoads.begin());
        // Loads finish in the order they were asked for: one that is held back also holds up those
        // queued behind it.
        if (!ProcessLoad(load)) {
            _pendingLoads.insert(_pendingLoads.begin(), std::move(load));  // held back: keeps its place
            return;
        }
    }
}

// ---------------------------------------------------------------- frame

void Engine::UpdateClocks() {
    auto& t = Clocks();
    const double now = _clock->Now();
    // Clamped so that a clock reading earlier than the last gives a zero step instead of a
    // negative one.
    const double real = std::max(0.0, now - _lastNow);
    _lastNow = now;
    ++t.frameCount;
    t.unscaledDeltaTime = real;
    t.unscaledTime = now - t.origin;
    // The limit applies before the scale: with 0.5 s of real time, a maximumDeltaTime of 0.1 and a
    // timeScale of 2, deltaTime is 0.2 while unscaledDeltaTime stays 0.5.
    t.deltaTime = std::min(real, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
}

void Engine::HoldClocks() {
    // The real time of a paused frame moves the origin, so game time resumes where it stopped.
    auto& t = Clocks();
    const double now = _clock->Now();
    // With origin 0 and the last reading at 10, a paused frame at 14 moves the origin to 4. A
    // running frame at 14.1 then gives an unscaledTime of 10.1.
    t.origin += std::max(0.0, now - _lastNow);
    _lastNow = now;
    t.unscaledDeltaTime = 0.0;
    t.deltaTime = 0.0;
}

void Engine::RunStarts() {
    // Components enabled by a Start are started in this same pass.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        if (!c) continue;
        _startQueue[i] = nullptr;
        c->_startQueued = false;
        c->_startSlot = Component::kNoSlot;
        // A component disabled since it was queued is dropped here without Start; Sync queues it
        // again when it is next enabled.
        if (c->_enabledCalled && !c->_started) {
            c->_started = true;
            Guarded(c, "Start", [c] { c->Start(); });
        }
    }
    _startQueue.clear();
}

template <class F>
void Engine::ForEachStarted(const char* what, F&& call) {
    const size_t n = _active.size();  // those that join during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Component* c = _active[i];
        if (c && c->_started) Guarded(c, what, [&call, c] { call(c); });
    }
}

// Unlike ForEachStarted this also reaches active components whose Start has not run yet.
template <class F>
void Engine::NotifyAll(const char* what, F&& call) {
    const size_t n = _active.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _active[i];
        if (c) Guarded(c, what, [&call, c] { call(c); });
    }
}

namespace {
void RaiseHook(Event<>& hook) {
    try {
        hook.Raise();
    } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in frame hook: ") + ex.what());
    } catch (...) {
        Log::Error("Exception in frame hook");
    }
}
}  // namespace

void Engine::RunFixedSteps() {
    auto& t = Clocks();
    int steps = 0;
    constexpr double kEpsilon = 1e-9;
    // With a step of 0.02 and time at 0.05, steps run for 0.02 and 0.04, and the remaining 0.01
    // carries over to the next frame. The epsilon keeps rounding in the sums from delaying a step
    // that is due.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + kEpsilon) {
        if (steps == _maxFixedSteps) {
            // Drop the backlog so one slow frame does not make every later one slower.
            const double behind = t.time - t.fixedTime;
            // Skips whole steps and keeps the fraction: when 0.13 behind with a step of 0.02,
            // fixedTime moves on by 6 steps, or 0.12, and 0.01 is left.
            t.fixedTime += std::floor(behind / t.fixedDeltaTime) * t.fixedDeltaTime;
            break;
        }
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        ForEachStarted("FixedUpdate", [](Component* c) { c->FixedUpdate(); });
        if (_hooks[static_cast<size_t>(FramePhase::FixedStep)].HasListeners()) {
            CallbackScope scope(*this);
            RaiseHook(_hooks[static_cast<size_t>(FramePhase::FixedStep)]);
        }
        RunFixedStepRoutines();
        t.inFixedStep = false;
        ++steps;
    }
}

void Engine::Tick() {
    if (_inTick) throw std::logic_error("Engine::Tick was called from inside a frame");
    _inTick = true;
    // Resets the flag when Tick is left, also by an exception, so a later Tick is not refused.
    struct InTick {
        bool& flag;
        ~InTick() { flag = false; }
    } inTick{_inTick};
    auto hooks = [this](FramePhase phase) {
        Event<>& hook = _hooks[static_cast<size_t>(phase)];
        if (!hook.HasListeners()) return;
        CallbackScope scope(*this);
        RaiseHook(hook);
    };

    // A paused frame runs no component updates, routines or scene loads, but input hooks, queued
    // destroys and frame-end hooks still work.
    if (_paused) {
        HoldClocks();
        hooks(FramePhase::Input);
        RunDeferredDestroys();
        hooks(FramePhase::FrameEnd);
        CompactLists();
        return;
    }
    UpdateClocks();
    hooks(FramePhase::Input);
    // Starts come before the fixed steps and Update, so a component gets Start ahead of both.
    RunStarts();
    RunFixedSteps();
    ForEachStarted("Update", [](Component* c) { c->Update(); });
    hooks(FramePhase::Update);
    RunRoutinePhase();
    ForEachStarted("LateUpdate", [](Component* c) { c->LateUpdate(); });
    hooks(FramePhase::LateUpdate);
    hooks(FramePhase::Tweens);
    hooks(FramePhase::Render);
    RunEndOfFrameRoutines();
    // Destroys wait until the callbacks and routines of the frame are done, and precede the loads,
    // so objects doomed in this frame are gone before a new scene is activated.
    RunDeferredDestroys();
    ProcessSceneLoads();
    hooks(FramePhase::FrameEnd);
    CompactLists();
}

void Engine::RunFrames(int count, double frameSeconds) {
    auto* manual = dynamic_cast<ManualClock*>(_clock);
    for (int i = 0; i < count; ++i) {
        // With another kind of clock frameSeconds has no effect, and the frames run on whatever
        // time that clock reports.
        if (manual) manual->Advance(frameSeconds);
        Tick();
    }
}

void Engine::RunFor(double seconds, double frameSeconds) {
    auto* manual = dynamic_cast<ManualClock*>(_clock);
    if (!manual) throw std::invalid_argument("RunFor needs a ManualClock");
    // Written as a negation so that NaN is refused too; a zero step would leave the loop below
    // without an end.
    if (!(frameSeconds > 0.0)) throw std::invalid_argument("RunFor needs a positive frame length");
    double left = seconds;
    while (left > 1e-9) {
        // The last frame is cut to fit: 0.05 s in frames of 0.02 gives 0.02, 0.02 and 0.01. The
        // small bound in the loop keeps a rounding remainder from adding one more frame.
        const double step = std::min(frameSeconds, left);
        manual->Advance(step);
        Tick();
        left -= step;
    }
}

Connection Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    return _hooks[static_cast<size_t>(phase)].Subscribe(std::move(hook));
}

void Engine::NotifyPause(bool paused) {
    // Set before the callbacks; from the next Tick on, frames take the paused path until this is
    // called with false.
    _paused = paused;
    NotifyAll("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::NotifyFocus(bool focused) {
    NotifyAll("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::NotifyQuit() {
    // Tick does not look at this flag, so calling it still runs full frames after a quit was
    // requested.
    _quitRequested = true;
    NotifyAll("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace Platform
