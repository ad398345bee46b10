#include "platform/automation/ScriptRunner.h"

#include <filesystem>

#include "platform/automation/UiDump.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/render/Display.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace Platform {
namespace {

// Frame times are sums of float steps; a hair of slack keeps "wait 1" at 60 frames of 1/60.
constexpr double kWaitSlack = 1e-6;

std::string Resolve(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, UiSystem& ui, Engine& engine, ScreenshotFn screenshot)
    : _script(std::move(script)), _ui(ui), _engine(engine), _screenshot(std::move(screenshot)) {
    if (!_script.Ok()) {
        _error = _script.error;
        _finished = true;
        Log::Error(_error);
        return;
    }
    _ui.AddSource(this);
}

ScriptRunner::~ScriptRunner() {
    _ui.RemoveSource(this);
}

std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(const std::string& path, UiSystem& ui, Engine& engine,
                                                     std::string& error, ScreenshotFn screenshot) {
    Script script = LoadScript(path);
    if (!script.Ok()) {
        error = script.error;
        return nullptr;
    }
    return std::make_unique<ScriptRunner>(std::move(script), ui, engine, std::move(screenshot));
}

void ScriptRunner::PollInput(InputQueue& queue) {
    if (_finished) return;
    switch (_state) {
        case State::Waiting:
            if (Time::unscaledTimeAsDouble() - _waitStart + kWaitSlack < _waitSeconds) return;
            _state = State::Idle;
            break;
        case State::Releasing:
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
    if (_next >= _script.commands.size()) {
        Finish();
        return;
    }
    const ScriptCommand& cmd = _script.commands[_next++];
    _line = cmd.line;
    Issue(cmd, queue);
}

bool ScriptRunner::Target(const ScriptCommand& cmd, Vector2& centre) {
    const std::string verb = cmd.kind == ScriptCommand::Kind::Tap ? "tap " : "press ";
    GameObject* object = GameObject::Find(cmd.argument);
    if (!object) {
        Fail(cmd, verb + cmd.argument + ": no active object of that name");
        return false;
    }
    centre = UiTree::WorldCenter(object->transform());
    GameObject* hit = _ui.HitTest(centre);
    if (!hit) {
        Fail(cmd, verb + cmd.argument + ": nothing to tap at its centre");
        return false;
    }
    if (!hit->IsChildOf(object)) {
        Fail(cmd, verb + cmd.argument + ": covered by " + hit->Name());
        return false;
    }
    return true;
}

void ScriptRunner::Issue(const ScriptCommand& cmd, InputQueue& queue) {
    using K = ScriptCommand::Kind;
    switch (cmd.kind) {
        case K::Wait:
            _waitStart = Time::unscaledTimeAsDouble();
            _waitSeconds = cmd.seconds;
            _state = cmd.seconds > 0.0 ? State::Waiting : State::Idle;
            return;
        case K::Tap:
        case K::Press: {
            Vector2 centre;
            if (!Target(cmd, centre)) return;
            if (_pressing) queue.Push(InputEvent::PointerUp(_pointer, true));
            _pointer = centre;
            _pressing = true;
            queue.Push(InputEvent::PointerDown(centre, true));
            _state = cmd.kind == K::Tap ? State::Releasing : State::Settling;
            return;
        }
        case K::Release:
            if (!_pressing) {
                Fail(cmd, "release: nothing is pressed");
                return;
            }
            queue.Push(InputEvent::PointerUp(_pointer, true));
            _pressing = false;
            _state = State::Settling;
            return;
        case K::KeyPress:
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
            bool ok = false;
            if (_screenshot)
                ok = _screenshot(path);
            else if (Display* display = _ui.GetDisplay())
                ok = display->Screenshot(path);
            else {
                Fail(cmd, "screenshot " + cmd.argument + ": no display to capture");
                return;
            }
            if (!ok) Fail(cmd, "screenshot " + cmd.argument + ": could not be written");
            return;
        }
        case K::DumpUi: {
            std::string why;
            if (!WriteUiDump(Resolve(cmd.argument), why)) Fail(cmd, "dump-ui " + cmd.argument + ": " + why);
            return;
        }
        case K::Quit:
            Finish();
            return;
    }
}

void ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& message) {
    _error = ScriptErrorText(_script.file, cmd.line, message);
    Log::Error(_error);
    Finish();
}

void ScriptRunner::Finish() {
    if (_finished) return;
    _finished = true;
    if (_quitWhenDone) _engine.Quit();
    Completed.Raise(!Failed());
}

}  // namespace Platform
