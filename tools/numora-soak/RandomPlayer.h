#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameMode.h"
#include "numora-soak/LiveBoard.h"
#include "numora-soak/LiveButtons.h"
#include "numora-soak/SoakRandom.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputEvent.h"

namespace Platform {
class Engine;
class UiSystem;
}  // namespace Platform

namespace Game::Behaviours {
class LevelEntity;
}

namespace Soak {

// Plays the game through its input stream, as a restless player would: it
// looks at the live UI every time it acts and taps only what a finger could
// reach there. On the board it mostly plays towards the target (the best
// solution from the numbers on the board, found by the game's solver), and
// now and then makes a stray move, undoes, submits, presses a key, opens
// something off the board, or sends the game to the background and back.
// Every popup, panel and menu is answered with one of its live buttons,
// Escape or Enter; every few levels it heads for another mode through the
// main menu. The same seed makes the same choices.
class RandomPlayer final : public Platform::IInputSource {
public:
    using GameMode = Game::Behaviours::GameMode;

    struct Tally {
        long plannedTaps = 0;  // taps towards the target
        long strayTaps = 0;    // random taps on tiles and operators
        long undos = 0;
        long submits = 0;
        long keys = 0;
        long otherTaps = 0;  // everything off the board: popups, panels, menus, the top bar
        long lifecycle = 0;  // pauses and focus losses
        long modeChanges = 0;
    };

    RandomPlayer(Platform::UiSystem& ui, Platform::Engine& engine, std::uint64_t seed);
    ~RandomPlayer() override;
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    void PollInput(Platform::InputQueue& queue) override;
    // A level was passed in `mode`; every few levels the player picks the mode to head for.
    void LevelPassed(GameMode mode);
    const Tally& Counts() const { return _tally; }
    // Names the player never taps: a name, or a prefix ending in '*'.
    void SetAvoided(std::vector<std::string> names) { _avoided = std::move(names); }
    // Writes every action, one a line with the engine's frame, to `trace` (null: none).
    void SetTrace(std::ostream* trace) { _trace = trace; }

    // A moment for a crash test to kill at: the player heads for it and,
    // once there, stops its own process (SIGSTOP) after a line on `out`; if
    // it is let go on, it plays on as before.
    enum class Moment {
        None,
        SkipResult,  // the result of a level the Skip finished is on screen
        StreakGift,  // a streak gift is on screen, set up
    };
    void SetStopAt(Moment moment, std::ostream* out) {
        _stopAt = moment;
        _stopOut = out;
    }

private:
    Moment _stopAt = Moment::None;
    std::ostream* _stopOut = nullptr;
    bool _skipTapped = false;
    bool _giftHeadingChosen = false;

    enum class Phase { Ready, Releasing, KeyReleasing, Settling, Paused, Unfocused };

    void Act(Platform::InputQueue& queue);
    bool AtMoment(const std::vector<LiveButton>& live) const;
    // The mode whose streak is the fewest perfect levels from its next gift.
    GameMode ModeNearestAGift() const;
    GameMode NextHeading();
    // Heading for a Skip's result: taps the Skip whenever it is live.
    bool TapSkipForMoment(const std::vector<LiveButton>& live, Platform::InputQueue& queue);
    void PlayBoard(const LiveBoard& board, const std::vector<LiveButton>& live, Platform::InputQueue& queue);
    bool PlayTowardsTarget(const LiveBoard& board, const std::vector<LiveButton>& live,
                           Platform::InputQueue& queue);
    void Answer(const std::vector<LiveButton>& live, Platform::InputQueue& queue);
    void StepAway();

    void Tap(const LiveButton& button, Platform::InputQueue& queue);
    void Press(Platform::Key key, Platform::InputQueue& queue);
    void Settle(int frames);
    void Trace(std::string_view action, std::string_view what);
    Game::Behaviours::LevelEntity* Level();
    const SolutionPlan& PlanFor(const LiveBoard& board);

    Platform::UiSystem& _ui;
    Platform::Engine& _engine;
    SoakRandom _random;
    Platform::Ref<Game::Behaviours::LevelEntity> _level;
    Phase _phase = Phase::Ready;
    int _wait = 0;  // frames before the next action
    Platform::Vector2 _pointer;
    Platform::Key _key = Platform::Key::Unknown;
    GameMode _heading = GameMode::Classic;
    std::vector<GameMode> _headings;  // what is left of this round of headings
    int _levelsToNextHeading = 0;
    int _menuVisitsForHeading = 0;
    bool _onMenu = false;
    int _sameTapRepeats = 0;
    BoardTap _lastPlanned;
    std::vector<std::optional<int>> _planSlots;
    int _planTarget = 0;
    SolutionPlan _plan;
    Tally _tally;
    std::ostream* _trace = nullptr;
    std::vector<std::string> _avoided;
};

}  // namespace Soak
