/*
 * Plays a parsed script as an input source of the UI. Each PollInput first settles the state left
 * by the previous command, then issues at most one new command, so taps and keys are spread over
 * several polls as down and up events. Waits are measured on the engine's clock and block nothing
 * but the script. The first failure ends the run; both success and failure go through Finish,
 * which raises Completed once.
 */
#include "platform/automation/ScriptRunner.h"

#include <cstdio>
#include <filesystem>

#include "platform/automation/UiDump.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Display.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace Platform {
namespace {

// Frame times are sums of float steps; a hair of slack keeps "wait 1" at 60 frames of 1/60.
constexpr double kWaitSlack = 1e-6;

// Relative paths are taken from the working directory at the moment the command runs. If that
// cannot be found, the path is used as written.
std::string Resolve(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, UiSystem& ui, Engine& engine, ScreenshotFn screenshot)
    : _script(std::move(script)), _ui(ui), _engine(engine), _screenshot(std::move(screenshot)) {
    // A bad script leaves a runner that is finished from birth: it is not registered, and
    // Completed is not raised since nobody could have subscribed yet.
    if (!_script.Ok()) {
        _error = _script.error;
        _finished = true;
        Log::Error(_error);
        return;
    }
    _ui.AddSource(this);
}

ScriptRunner::~ScriptRunner() {
    // Also runs for a runner that was never registered or was removed earlier, so RemoveSource has
    // to accept both.
    _ui.RemoveSource(this);
}

// Hands a load error to the caller and returns null without logging it; building the runner from a
// bad script would log it.
std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(const std::string& path, UiSystem& ui, Engine& engine,
                                                     std::string& error, ScreenshotFn screenshot) {
    Script script = LoadScript(path);
    if (!script.Ok()) {
        error = script.error;
        return nullptr;
    }
    return std::make_unique<ScriptRunner>(std::move(script), ui, engine, std::move(screenshot));
}

double ScriptRunner::Now() const {
    return _engine.Clock().Now();
}

void ScriptRunner::PollInput(InputQueue& queue) {
    // A finished runner may stay registered, so later polls must do nothing.
    if (_finished) return;
    switch (_state) {
        case State::Waiting:
            // After "wait 1", an elapsed time of 0.9999995 plus the slack reaches 1 and the script
            // goes on. The next command is then issued in this same poll.
            if (Now() - _waitStart + kWaitSlack < _waitSeconds) return;
            _state = State::Idle;
            break;
        case State::WaitingFor: {
            // `_next` was advanced when the command was issued, so the wait still running is the
            // one before it.
            const ScriptCommand& cmd = _script.commands[_next - 1];
            // The object is looked up before the time is checked, so one that appears just as the
            // limit runs out still counts.
            if (!GameObject::Find(cmd.argument)) {
                if (Now() - _waitStart + kWaitSlack < _waitSeconds) return;
                char limit[32];
                // "%g" shows a limit of 10 as "10" rather than "10.000000".
                std::snprintf(limit, sizeof limit, "%g", _waitSeconds);
                Fail(cmd,
                     "wait-for " + QuoteScriptText(cmd.argument) + ": did not appear within " + limit + " s");
                return;
            }
            _state = State::Idle;
            break;
        }
        case State::Releasing:
            // The up event comes one poll after the down. Two taps in a row thus run as down, up,
            // down, up over four polls.
            queue.Push(InputEvent::PointerUp(_pointer, true));
            _pressing = false;
            _state = State::Settling;
            return;
        case State::KeyReleasing:
            queue.Push(InputEvent::KeyUp(_key.key, _key.shift));
            _state = State::Settling;
            return;
        case State::Settling:
            _state = State::Idle;
            break;
        case State::Idle:
            break;
    }
    // Checked a poll after the last command, so its effects are through before the run ends. An
    // empty script finishes on its first poll.
    if (_next >= _script.commands.size()) {
        Finish();
        return;
    }
    const ScriptCommand& cmd = _script.commands[_next++];
    _line = cmd.line;
    Issue(cmd, queue);
}

// Returns why the object cannot be tapped, or an empty string with its centre in `centre`. The hit
// test keeps a script from tapping what a player could not reach: whatever lies at the centre must
// belong to the object, as a label belongs to its button.
std::string ScriptRunner::Target(const ScriptCommand& cmd, Vector2& centre) const {
    GameObject* object = GameObject::Find(cmd.argument);
    if (!object) return "no active object of that name";
    centre = UiTree::WorldCenter(object->transform());
    GameObject* hit = _ui.HitTest(centre);
    if (!hit) return "nothing to tap at its centre";
    if (!hit->IsChildOf(object)) return "covered by " + hit->Name();
    return {};
}

void ScriptRunner::PressAt(Vector2 centre, bool tap, InputQueue& queue) {
    // Lets go at the old place first, so a press followed by another press or tap still gives
    // paired down and up events.
    if (_pressing) queue.Push(InputEvent::PointerUp(_pointer, true));
    _pointer = centre;
    _pressing = true;
    queue.Push(InputEvent::PointerDown(centre, true));
    // A tap releases itself on the next poll; a press stays down until a release command or
    // another press.
    _state = tap ? State::Releasing : State::Settling;
}

void ScriptRunner::Issue(const ScriptCommand& cmd, InputQueue& queue) {
    using K = ScriptCommand::Kind;
    switch (cmd.kind) {
        case K::Wait:
            _waitStart = Now();
            _waitSeconds = cmd.seconds;
            // A wait of zero seconds still costs one poll, because the next command is issued only
            // on the next call.
            _state = cmd.seconds > 0.0 ? State::Waiting : State::Idle;
            return;
        case K::WaitFor:
            _waitStart = Now();
            _waitSeconds = cmd.seconds;
            _state = GameObject::Find(cmd.argument) ? State::Idle : State::WaitingFor;
            return;
        case K::Tap:
        case K::Press: {
            Vector2 centre;
            const std::string why = Target(cmd, centre);
            if (!why.empty()) {
                Fail(cmd, std::string(cmd.kind == K::Tap ? "tap " : "press ") +
                              QuoteScriptText(cmd.argument) + ": " + why);
                return;
            }
            PressAt(centre, cmd.kind == K::Tap, queue);
            return;
        }
        case K::TapIf: {
            Vector2 centre;
            // Missing, hidden behind something and not hittable are all treated alike: the command
            // is skipped and the script goes on.
            if (Target(cmd, centre).empty()) PressAt(centre, true, queue);
            return;
        }
        case K::Release:
            // Only a press can still be held here, since a tap has released itself before the next
            // command is issued.
            if (!_pressing) {
                Fail(cmd, "release: nothing is pressed");
                return;
            }
            queue.Push(InputEvent::PointerUp(_pointer, true));
            _pressing = false;
            _state = State::Settling;
            return;
        case K::KeyPress:
            // Kept in a member so that the up event on the next poll carries the same key and
            // shift.
            _key = cmd.key;
            queue.Push(InputEvent::KeyDown(_key.key, _key.shift));
            _state = State::KeyReleasing;
            return;
        case K::Pause:
        case K::Resume:
            _engine.NotifyPause(cmd.kind == K::Pause);
            return;
        case K::Focus:
            _engine.NotifyFocus(cmd.on);
            return;
        case K::Screenshot: {
            const std::string path = Resolve(cmd.argument);
            const std::string shown = "screenshot " + QuoteScriptText(cmd.argument);
            bool ok = false;
            // A capture function given to the constructor takes precedence over the UI's display.
            if (_screenshot)
                ok = _screenshot(path);
            else if (Display* display = _ui.GetDisplay())
                ok = display->Screenshot(path);
            else {
                Fail(cmd, shown + ": no display to capture");
                return;
            }
            if (!ok) Fail(cmd, shown + ": could not be written");
            return;
        }
        case K::DumpUi: {
            std::string why;
            if (!WriteUiDump(Resolve(cmd.argument), why))
                Fail(cmd, "dump-ui " + QuoteScriptText(cmd.argument) + ": " + why);
            return;
        }
        case K::Window:
            if (!_resize || !_resize(cmd.width, cmd.height)) {
                Fail(cmd, "window: this run cannot change its window");
                return;
            }
            _state = State::Settling;  // the next frame lays the screens out for it
            return;
        case K::Quit:
            // Commands after quit are not run. Whether the engine stops too depends on the flag
            // tested in Finish.
            Finish();
            return;
    }
}

void ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& message) {
    // The error must be stored before Finish, because listeners of Completed read it and the
    // result is taken from it.
    _error = ScriptErrorText(_script.file, cmd.line, message);
    Log::Error(_error);
    Finish();
}

void ScriptRunner::Finish() {
    if (_finished) return;
    // Set before the event is raised, so a listener sees a finished runner and a second call does
    // nothing.
    _finished = true;
    if (_quitWhenDone) _engine.Quit();
    // Comes last, but PollInput is still on the call stack, so a listener must not destroy the
    // runner.
    Completed.Raise(!Failed());
}

}  // namespace Platform
