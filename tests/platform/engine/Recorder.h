#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace EngineTest {

// Lifecycle calls of every Recorder, in order, as "tag:Callback".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records its lifecycle calls; an optional action runs inside a chosen callback.
class Recorder : public Platform::Clonable<Recorder> {
public:
    explicit Recorder(std::string tag = "r") : Tag(std::move(tag)) {}

    std::string Tag;
    std::string ActOn;  // callback name that runs Action
    std::function<void(Recorder&)> Action;
    int Updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        ++Updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) {
        Journal().push_back(Tag + ":" + what);
        if (Action && ActOn == what) {
            auto action = Action;  // the action may replace itself
            action(*this);
        }
    }
};

// The journal, with or without the per-frame calls (FixedUpdate only when asked for).
inline std::vector<std::string> Calls(bool withFrames = false, bool withFixed = false) {
    std::vector<std::string> out;
    for (const auto& e : Journal()) {
        if (e.ends_with(":FixedUpdate")
                ? !withFixed
                : (!withFrames && (e.ends_with(":Update") || e.ends_with(":LateUpdate"))))
            continue;
        out.push_back(e);
    }
    return out;
}

}  // namespace EngineTest
