/*
 * Keeps one static record of the attached UI and engine, and lets exported C functions answer the
 * page from it. Before Attach has run, a dump gives a null pointer, a rectangle gives "null" and a
 * run settles as failed. Each command that parses becomes its own ScriptRunner, owned by the
 * record and polled by the UI. It reports back through its Completed event and is destroyed when a
 * later command comes in.
 */
#include "platform/automation/PageHook.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/automation/UiDump.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiSystem.h"

// Settles the page's promise for run number `id` (web/numora-library.js).
extern "C" void numora_run_settled(int id, int ok, const char* error);

namespace {

struct Hooked {
    Platform::UiSystem* ui = nullptr;
    Platform::Engine* engine = nullptr;
    Platform::PageHook::ToWindow toWindow;
    std::vector<std::unique_ptr<Platform::ScriptRunner>> runs;
    std::string answer;  // the text the last call handed to the page
};

Hooked& State() {
    static Hooked hooked;
    return hooked;
}

// Runs that ended leave the input stream; never from inside their own frame step.
void DropFinishedRuns() {
    Hooked& h = State();
    std::erase_if(h.runs, [&h](const std::unique_ptr<Platform::ScriptRunner>& run) {
        if (!run->Finished()) return false;
        h.ui->RemoveSource(run.get());
        return true;
    });
}

// The text is kept in the static record, so the returned pointer outlives this call, but only
// until the next Answer replaces the string. The page has to copy it before asking again.
const char* Answer(std::string text) {
    State().answer = std::move(text);
    return State().answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* numora_dump_ui() {
    if (!State().ui) return nullptr;
    return Answer(Platform::DumpUi().dump());
}

// {"x","y","width","height"} in CSS pixels of the page, or "null".
EMSCRIPTEN_KEEPALIVE const char* numora_rect_of(const char* name) {
    Hooked& h = State();
    Platform::GameObject* object = h.ui ? Platform::GameObject::Find(name) : nullptr;
    if (!object) return Answer("null");
    const nlohmann::json rect = Platform::DumpUiObject(*object)["rect"];
    // Opposite corners are mapped separately because the mapping may flip an axis. If they land at
    // (10, 300) and (50, 260), the min and abs below give x 10, y 260, width 40 and height 40.
    const Platform::Vector2 a = h.toWindow({rect["x"].get<float>(), rect["y"].get<float>()});
    const Platform::Vector2 b = h.toWindow({rect["x"].get<float>() + rect["width"].get<float>(),
                                            rect["y"].get<float>() + rect["height"].get<float>()});
    const nlohmann::json page = {{"x", std::min(a.x, b.x)},
                                 {"y", std::min(a.y, b.y)},
                                 {"width", std::abs(b.x - a.x)},
                                 {"height", std::abs(b.y - a.y)}};
    return Answer(page.dump());
}

// Starts one script command; the page hears of its end through numora_run_settled.
EMSCRIPTEN_KEEPALIVE void numora_run(int id, const char* line) {
    Hooked& h = State();
    if (!h.ui) {
        numora_run_settled(id, 0, "the game has not started");
        return;
    }
    DropFinishedRuns();
    Platform::Script script = Platform::ParseScript(line, "run");
    if (!script.Ok()) {
        numora_run_settled(id, 0, script.error.c_str());
        return;
    }
    auto run = std::make_unique<Platform::ScriptRunner>(std::move(script), *h.ui, *h.engine);
    // Without this, Finish would quit the engine after the first command.
    run->SetQuitWhenDone(false);
    Platform::ScriptRunner* runner = run.get();
    // The raw pointer holds inside the handler because `runs` keeps the runner until it has
    // finished. The handler must not erase the run itself, since Completed is raised from within
    // the runner's own PollInput.
    runner->Completed.Subscribe(
        [id, runner](bool ok) { numora_run_settled(id, ok ? 1 : 0, runner->Error().c_str()); });
    h.ui->AddSource(runner);
    h.runs.push_back(std::move(run));
}

}  // extern "C"

namespace Platform {

void PageHook::Attach(UiSystem& ui, Engine& engine, ToWindow toWindow) {
    Hooked& h = State();
    h.ui = &ui;
    h.engine = &engine;
    h.toWindow = std::move(toWindow);
}

}  // namespace Platform
