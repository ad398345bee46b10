#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace Platform {

class GameObject;

// A set of root objects loaded together. Built by a registered builder; scene loads unload every
// scene except the one that holds objects kept by DontDestroyOnLoad.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }  // activated and listed by the SceneManager
    int RootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> RootObjects() const;  // a snapshot in root order
    GameObject* GetRoot(int index) const;          // null when out of range
    GameObject* CreateObject(std::string name);    // a new root object in this scene

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    friend GameObject* Instantiate(const GameObject& original, GameObject* parent);
    friend void DontDestroyOnLoad(GameObject* object);
    explicit Scene(std::string name);

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _activated = false;  // objects in it can be active in the hierarchy
    bool _loaded = false;
};

enum class LoadSceneMode { Single, Additive };

// A background scene load. The builder runs in the end-of-frame scene phase of the frame the load
// was asked in, into a scene that is not activated (no Awake yet): Progress is then 0.9, IsLoaded
// true and Loaded is raised. Activation (Awake/OnEnable of its objects, unloading the other scenes
// for Single) happens at the end of that frame or of the first later frame in which
// AllowSceneActivation is true; then Progress is 1, IsDone true and Completed is raised. Loads are
// processed in the order asked; one held back also holds back those asked after it.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsLoaded() const { return _progress >= 0.9f; }  // built, waiting for activation
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    int Priority() const { return _priority; }  // kept for callers; loads run in request order
    void SetPriority(int priority) { _priority = priority; }
    const std::string& SceneName() const { return _sceneName; }

    Event<AsyncOperation&> Loaded;     // built and waiting for activation
    Event<AsyncOperation&> Completed;  // activated

private:
    friend class Engine;
    friend class SceneManager;
    std::string _sceneName;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowSceneActivation = true;
    int _priority = 0;
};

// Builds a scene's objects: create roots with scene.CreateObject (or GameObject::Create without a
// parent, which targets the scene being built), add components and set their fields; Awake and
// OnEnable run after the builder returns, when the scene is activated.
using SceneBuilder = std::function<void(Scene&)>;

// Facade over the running Engine's scenes, as the engine's SceneManager.
class SceneManager {
public:
    // Registers or replaces the builder of a scene name (kept by the running Engine).
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    // Loads at the end of this frame. Unknown names are logged and change nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts a background load; null (logged) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* ActiveScene();               // where new root objects go
    static bool SetActiveScene(Scene* scene);  // false unless scene is loaded
    static int SceneCount();                   // loaded scenes, not counting the kept-objects scene
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);  // loaded scenes only
    static Scene* DontDestroyOnLoadScene();
    // Raised after a scene is activated.
    static Event<Scene&, LoadSceneMode>& SceneLoaded();
};

}  // namespace Platform
