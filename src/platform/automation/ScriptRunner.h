#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/automation/Script.h"
#include "platform/engine/Event.h"
#include "platform/math/Vector2.h"
#include "platform/ui/InputEvent.h"

namespace Platform {

class Engine;
class UiSystem;

// Plays a script through the frame loop. It is an input source of the
// UiSystem, so its taps and keys travel the same stream as the player's and
// meet the same hit test: a tap whose point is covered by another object is
// an error, not a tap on the cover.
//
// One command is issued per frame; a command that injects input takes the
// frames it needs: `tap` presses in one frame and releases in the next,
// `key` goes down and up the same way, and the next command comes the frame
// after, once the UI has reacted. `wait` and `wait-for` measure time on the
// engine's clock, not the game's: they pass while the game's time scale is 0
// and while the application is paused. `tap-if` taps only an object that is
// there and uncovered, else does nothing. The first error ("file:line: ...")
// is logged and ends the run; so do `quit` and the end of the script. When
// the run ends the engine is asked to quit unless SetQuitWhenDone(false).
class ScriptRunner final : public IInputSource {
public:
    // PNG of the last frame to this path; by default the UiSystem's display.
    using ScreenshotFn = std::function<bool(const std::string& path)>;

    ScriptRunner(Script script, UiSystem& ui, Engine& engine, ScreenshotFn screenshot = {});
    ~ScriptRunner() override;
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Loads and parses a file; null with the message in `error` when it cannot.
    static std::unique_ptr<ScriptRunner> FromFile(const std::string& path, UiSystem& ui, Engine& engine,
                                                  std::string& error, ScreenshotFn screenshot = {});

    void SetQuitWhenDone(bool quit) { _quitWhenDone = quit; }
    // What `window WxH` does: gives the run a window of that many points (as a drag or a
    // rotation would); false when it cannot. Without one, `window` is an error.
    using ResizeFn = std::function<bool(int width, int height)>;
    void SetResizer(ResizeFn resize) { _resize = std::move(resize); }

    bool Finished() const { return _finished; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    // 0 while running or after a clean end, 1 after a script error.
    int ExitCode() const { return Failed() ? 1 : 0; }
    // Line of the command being run (0 before the first).
    int CurrentLine() const { return _line; }
    // Raised once when the run ends: true for a clean end.
    Event<bool> Completed;

    // The frame step (called by the UiSystem at the start of every frame).
    void PollInput(InputQueue& queue) override;

private:
    enum class State { Idle, Waiting, WaitingFor, Releasing, KeyReleasing, Settling };

    void Issue(const ScriptCommand& cmd, InputQueue& queue);
    void Fail(const ScriptCommand& cmd, const std::string& message);
    void Finish();
    // The centre of the named object if a tap there reaches it; else the reason.
    std::string Target(const ScriptCommand& cmd, Vector2& centre) const;
    void PressAt(Vector2 centre, bool tap, InputQueue& queue);
    // Seconds on the engine's clock, which goes on while the game is paused.
    double Now() const;

    Script _script;
    UiSystem& _ui;
    Engine& _engine;
    ScreenshotFn _screenshot;
    ResizeFn _resize;
    size_t _next = 0;
    int _line = 0;
    State _state = State::Idle;
    double _waitStart = 0.0;
    double _waitSeconds = 0.0;
    Vector2 _pointer;
    bool _pressing = false;
    KeyStroke _key;
    bool _finished = false;
    bool _quitWhenDone = true;
    std::string _error;
};

}  // namespace Platform
