/*
 * Scenes own their root objects, and the SceneManager functions are a thin layer over state kept
 * in the Engine: builders by name, the scene list, the active scene and a queue of pending loads.
 * A load request only checks the name and joins that queue; nothing is built or activated here.
 * Pointers handed out do not own what they point to, so they are good only while the scene or
 * engine keeps the object.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace Platform {

Scene::Scene(std::string name) : _name(std::move(name)) {}

// Defined here because destroying the unique_ptrs needs the full GameObject type, which the header
// only declares. Clearing in the body destroys the roots while the other members still exist, so
// an object's _scene pointer still leads to a whole Scene.
Scene::~Scene() {
    _roots.clear();
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (const auto& r : _roots) out.push_back(r.get());
    return out;
}

GameObject* Scene::GetRoot(int index) const {
    // Negative values must be refused before the cast: -1 as size_t would be a huge index.
    if (index < 0 || index >= RootCount()) return nullptr;
    return _roots[static_cast<size_t>(index)].get();
}

GameObject* Scene::CreateObject(std::string name) {
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    raw->_scene = this;
    _roots.push_back(std::move(obj));
    // The object has its scene and its place in _roots before activation is refreshed. With no
    // current engine that step is skipped and the object is just stored.
    if (Engine* e = Engine::Current()) e->RefreshActivation(raw);
    return raw;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    Engine::Instance()._builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    const Engine& e = Engine::Instance();
    return e._builders.find(name) != e._builders.end();
}

namespace {
bool CheckRegistered(std::string_view name) {
    if (SceneManager::IsRegistered(name)) return true;
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return false;
}
}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!CheckRegistered(name)) return;
    // The name is copied because the caller's view may be gone by the time the queue is processed.
    // The first null means that no AsyncOperation reports on this load.
    Engine::Instance()._pendingLoads.push_back(
        Engine::PendingLoad{std::string(name), mode, nullptr, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!CheckRegistered(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = std::string(name);
    // The queue shares ownership of the operation, so the load can still update it if the caller
    // drops the returned pointer.
    Engine::Instance()._pendingLoads.push_back(Engine::PendingLoad{std::string(name), mode, op, nullptr});
    return op;
}

Scene* SceneManager::ActiveScene() {
    return Engine::Instance()._activeScene;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    Engine& e = Engine::Instance();
    // Only addresses are compared and scene is not dereferenced, so null or a pointer outside the
    // list gives false and leaves the active scene unchanged.
    for (auto& s : e._scenes)
        if (s.get() == scene) {
            e._activeScene = scene;
            return true;
        }
    return false;
}

int SceneManager::SceneCount() {
    return static_cast<int>(Engine::Instance()._scenes.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = Engine::Instance()._scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    // If several loaded scenes share a name, the first in list order is returned.
    for (auto& s : Engine::Instance()._scenes)
        if (s->_name == name) return s.get();
    return nullptr;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    return Engine::Instance()._keptScene.get();
}

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
    return Engine::Instance()._sceneLoaded;
}

}  // namespace Platform
