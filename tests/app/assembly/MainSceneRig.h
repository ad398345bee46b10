#pragma once

// The real main scene, assembled headless as the game assembles it: a store
// (in memory unless one is given), a fresh player record, an engine on a
// manual clock with the tween phase, the UI system (drawing offscreen when
// asked) and a silent audio system. Load() builds the scene through the
// game's own SceneAssembly and runs its first frame. Unless asked for a
// first run, the player has seen the first-run intro already.

#include <memory>
#include <string>

#include "app/SceneAssembly.h"
#include "platform/audio/AudioSystem.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/render/Offscreen.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "record/AppData.h"

namespace AssemblyTest {

class MainSceneRig {
public:
    struct Options {
        std::shared_ptr<Platform::PreferenceStore> store = nullptr;  // a fresh in-memory one when null
        bool draw = false;                                           // draw every frame offscreen
        Platform::Vector2Int displaySize{216, 384};                  // small: cheap to draw every frame
        bool firstRun = false;                                       // true: the intro shows
    };

    MainSceneRig() : MainSceneRig(Options{}) {}
    explicit MainSceneRig(Options options)
        : prefs(options.store ? options.store : std::make_shared<Platform::MemoryPreferenceStore>()),
          display(options.displaySize) {
        if (options.draw) ui.SetDisplay(&display);
        if (!options.firstRun) prefs.Store().SetInt("hasplayed", 1);
    }
    ~MainSceneRig() {
        Platform::TweenManager::KillAll();
        Platform::Time::SetTimeScale(1.0f);
    }
    MainSceneRig(const MainSceneRig&) = delete;
    MainSceneRig& operator=(const MainSceneRig&) = delete;

    // Builds the main scene (it activates at the end of a frame) and runs
    // its first frame, in which the level controller loads the level.
    void Load() {
        assembly.RegisterScenes();
        Platform::SceneManager::LoadScene(App::SceneAssembly::kMainScene);
        harness.Frames(2);
    }
    const App::MainSceneReceipts& Main() const { return *assembly.Main(); }
    Essentials::Controllers::AppData& Data() { return Essentials::Controllers::AppData::Instance(); }
    Platform::PreferenceStore& Store() { return prefs.Store(); }

    void Frames(int n = 1) { harness.Frames(n); }
    void Advance(double seconds) { harness.Advance(seconds); }
    // A tap at the object's centre through the normal hit test, and a frame.
    void Tap(const Platform::GameObject& target) {
        const Platform::Vector2 at = Platform::UiTree::WorldCenter(target.transform());
        ui.Push(Platform::InputEvent::PointerDown(at, true));
        ui.Push(Platform::InputEvent::PointerUp(at, true));
        harness.Frames(1);
    }
    void Tap(const std::string& name) {
        if (const Platform::GameObject* target = Platform::GameObject::Find(name)) Tap(*target);
    }
    void Press(Platform::Key key) {
        ui.Push(Platform::InputEvent::KeyDown(key));
        harness.Frames(1);
    }
    bool IsOpen(const std::string& name) const {
        const Platform::GameObject* object = Platform::GameObject::Find(name);
        return object && object->ActiveInHierarchy();
    }

    // Plays a script of tests/e2e to its end (at most `limitSeconds` of game
    // frames); empty when it ran clean, else the reason.
    std::string PlayScript(const std::string& file, double limitSeconds = 120.0) {
        std::string error;
        auto runner = Platform::ScriptRunner::FromFile(std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + file,
                                                       ui, harness.engine, error);
        if (!runner) return error;
        runner->SetQuitWhenDone(false);
        for (int frame = 0; frame < 60 * limitSeconds && !runner->Finished(); ++frame) harness.Frames(1);
        if (!runner->Finished()) return "the script did not finish";
        return runner->Failed() ? runner->Error() : std::string();
    }

    // Torn down last to first: the engine (and every component), the record, the store.
    Platform::ScopedPlayerPrefs prefs;

private:
    struct RecordReset {
        RecordReset() { Essentials::Controllers::AppData::ResetForTests(); }
        ~RecordReset() { Essentials::Controllers::AppData::ResetForTests(); }
    } _record;

public:
    Platform::EngineHarness harness;
    Platform::ScopedConnection tweens = harness.engine.AddPhaseHook(Platform::FramePhase::Tweens, [] {
        Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
    });
    Platform::UiSystem ui{harness.engine};
    Platform::Offscreen display;
    Platform::AudioSystem audio{Platform::AudioSystem::Options{.headless = true}};
    App::SceneAssembly assembly{&audio};
};

}  // namespace AssemblyTest
