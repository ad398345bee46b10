/*
 * Drives the game with synthetic taps and keys, one decision at a time. PollInput is a small state
 * machine over _phase and _wait: it finishes a press already begun, counts down a pause, or calls
 * Act to choose something new. Act reads the live buttons and the board afresh, then hands over to
 * PlayBoard when a tile can be tapped, or to Answer when something else is on screen. Both end in
 * Tap, Press, Settle or StepAway, which set the phase the next poll starts from. LevelPassed,
 * called from outside, moves _heading, the mode that PlayBoard and Answer steer for.
 */
#include "numora-soak/RandomPlayer.h"

#include <algorithm>
#include <csignal>
#include <iterator>
#include <limits>
#include <ostream>

#include "levels/LevelData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "progress/streaks/StreakGiftPopup.h"
#include "progress/streaks/StreakRules.h"
#include "record/AppData.h"

namespace Soak {
namespace {

using Game::Behaviours::GameMode;

// How often each kind of action comes, out of every action on a board that
// takes input; the rest play towards the target.
constexpr double kStrayTap = 0.06;
// PlayBoard lays these shares end to end: stray taps below 0.06, undo up to 0.10, submit to 0.12,
// keys to 0.14, off the board to 0.165, stepping away to 0.17. The remaining 0.83 plays towards
// the target, so raising one share takes from that.
constexpr double kUndo = 0.04;
constexpr double kSubmit = 0.02;
constexpr double kKey = 0.02;
constexpr double kOffBoard = 0.025;
constexpr double kStepAway = 0.005;
// Off the board: Escape and Enter, else one of the live buttons.
constexpr double kEscape = 0.15;
// Escape takes rolls below 0.15 and Enter those up to 0.25, which leaves three in four for a
// button.
constexpr double kEnter = 0.10;
// The board's own keys: tiles, operators, undo, submit.
constexpr Platform::Key kBoardKeys[] = {
    Platform::Key::Digit1,   Platform::Key::Digit2, Platform::Key::Digit3,    Platform::Key::Digit4,
    Platform::Key::Digit5,   Platform::Key::Digit6, Platform::Key::Plus,      Platform::Key::Minus,
    Platform::Key::Multiply, Platform::Key::Divide, Platform::Key::Backspace, Platform::Key::Enter,
    Platform::Key::Tab};
// A planned tap that changes nothing this often in a row gives way to a stray one.
constexpr int kMostRepeats = 12;

// Gives the object name that Named looks up among the live buttons, so it has to match the menu
// card's name exactly.
const char* ModeCardName(GameMode mode) {
    switch (mode) {
        case GameMode::Classic:
            return "ClassicModeButton";
        case GameMode::Moves:
            return "MovesModeButton";
        case GameMode::Countdown:
            return "CountdownModeButton";
    }
    return "";
}

// The first match in drawing order, or null. The pointer leads into `live` and lasts only as long
// as that vector is left unchanged.
const LiveButton* Named(const std::vector<LiveButton>& live, std::string_view name) {
    for (const LiveButton& button : live)
        if (button.name == name) return &button;
    return nullptr;
}

const LiveButton* Holding(const std::vector<LiveButton>& live, const Platform::GameObject* object) {
    if (!object) return nullptr;
    for (const LiveButton& button : live)
        if (button.object == object) return &button;
    return nullptr;
}

// `items` must not be empty, as there would be no index to draw; the callers check this first.
template <class T>
const T& AnyOf(SoakRandom& random, const std::vector<T>& items) {
    return items[static_cast<size_t>(random.Below(static_cast<int>(items.size())))];
}

bool OnBoard(const LiveBoard& board, const Platform::GameObject* object) {
    return std::find(board.tiles.begin(), board.tiles.end(), object) != board.tiles.end() ||
           std::find(board.operators.begin(), board.operators.end(), object) != board.operators.end();
}

}  // namespace

// Registers itself as an input source, so the UI must outlive the player: the destructor calls it
// again to unregister.
RandomPlayer::RandomPlayer(Platform::UiSystem& ui, Platform::Engine& engine, std::uint64_t seed)
    : _ui(ui), _engine(engine), _random(seed) {
    _levelsToNextHeading = _random.Between(3, 10);
    _ui.AddSource(this);
}

RandomPlayer::~RandomPlayer() {
    _ui.RemoveSource(this);
}

// Acts when the countdown reaches zero: from 3, the first two calls return and the third picks a
// heading. The mode passed in plays no part.
void RandomPlayer::LevelPassed(GameMode) {
    if (--_levelsToNextHeading > 0) return;
    _levelsToNextHeading = _random.Between(3, 10);
    // A run that waits for a streak gift leaves the rounds aside and takes the mode closest to
    // one. Once the stop has happened, _stopAt is None and the rounds take over.
    _heading = _stopAt == Moment::StreakGift ? ModeNearestAGift() : NextHeading();
    _menuVisitsForHeading = 0;
}

GameMode RandomPlayer::NextHeading() {
    // Every mode in each round of three headings, in a random order: a soak
    // of any length visits all of them, whatever its random walk.
    if (_headings.empty()) {
        // Shuffled from the back by swapping each place with one at or before it, then used up
        // from the back. Rounds are drawn independently, so a new one may begin with the mode that
        // ended the last.
        _headings.assign(Game::Behaviours::kGameModes.begin(), Game::Behaviours::kGameModes.end());
        for (size_t i = _headings.size(); i > 1; --i)
            std::swap(_headings[i - 1], _headings[static_cast<size_t>(_random.Below(static_cast<int>(i)))]);
    }
    const GameMode next = _headings.back();
    _headings.pop_back();
    return next;
}

// The next action comes on the poll numbered `frames` from now: after Settle(3), two polls return
// and the third acts. Settle(1) therefore acts on the very next poll.
void RandomPlayer::Settle(int frames) {
    _phase = Phase::Settling;
    _wait = frames;
}

// Pushes at most one event a call. Press and release thus fall in separate polls, and a new action
// waits until the last one is released and settled.
void RandomPlayer::PollInput(Platform::InputQueue& queue) {
    switch (_phase) {
        case Phase::Releasing:
            queue.Push(Platform::InputEvent::PointerUp(_pointer, true));
            Settle(_random.Between(1, 10));
            return;
        case Phase::KeyReleasing:
            queue.Push(Platform::InputEvent::KeyUp(_key));
            Settle(_random.Between(1, 10));
            return;
        case Phase::Settling:
            if (--_wait > 0) return;
            _phase = Phase::Ready;
            break;
        case Phase::Paused:
        case Phase::Unfocused:
            // This countdown is what wakes the game, so polls have to go on while it is paused or
            // out of focus. _phase is read before Settle overwrites it, to undo the same notice
            // that StepAway sent.
            if (--_wait > 0) return;
            if (_phase == Phase::Paused)
                _engine.NotifyPause(false);
            else
                _engine.NotifyFocus(true);
            Settle(1);
            return;
        case Phase::Ready:
            break;
    }
    Act(queue);
}

// Searches again whenever the cached reference is empty; the result can still be null, and callers
// test for it.
Game::Behaviours::LevelEntity* RandomPlayer::Level() {
    if (!_level) _level = Platform::FindObjectOfType<Game::Behaviours::LevelEntity>();
    return _level.Get();
}

void RandomPlayer::Act(Platform::InputQueue& queue) {
    std::vector<LiveButton> live = CollectLiveButtons(_ui);
    // Avoided objects leave the list before anything else looks at it: "Streak*" drops
    // "StreakGiftContinueButton", for instance, and Named and Holding then cannot find it either.
    // Key presses do not pass through this filter.
    std::erase_if(live, [&](const LiveButton& button) {
        return std::any_of(_avoided.begin(), _avoided.end(), [&](const std::string& name) {
            return name.ends_with('*')
                       ? button.name.starts_with(std::string_view(name).substr(0, name.size() - 1))
                       : button.name == name;
        });
    });
    if (_stopAt != Moment::None && AtMoment(live)) {
        Trace("stop", _stopAt == Moment::SkipResult ? "skip-result" : "streak-gift");
        // std::endl flushes the line, which matters because the process may be killed while it is
        // stopped.
        if (_stopOut)
            *_stopOut << "numora-soak: stopped at the "
                      << (_stopAt == Moment::SkipResult ? "result of a Skip" : "streak gift") << std::endl;
        // Cleared before the signal, so a process that is continued plays on instead of stopping
        // again at the same moment.
        _stopAt = Moment::None;
        std::raise(SIGSTOP);
    }
    Game::Behaviours::LevelEntity* level = Level();
    // Chosen once, as soon as a level with data exists; later changes come from LevelPassed or
    // from Answer.
    if (_stopAt == Moment::StreakGift && !_giftHeadingChosen && level && level->Data()) {
        _heading = ModeNearestAGift();
        _giftHeadingChosen = true;
    }
    const std::optional<LiveBoard> board = level ? LiveBoard::Read(*level) : std::nullopt;
    // The board is on top when a tap on one of its tiles would reach it.
    bool boardOnTop = false;
    if (board)
        for (const Platform::GameObject* tile : board->tiles) {
            Platform::Vector2 centre;
            if (tile && TapPoint(_ui, *tile, centre)) boardOnTop = true;
        }
    // One reachable tile is enough. A popup that covers them all makes this false, and the popup
    // is answered instead. Clearing _onMenu lets the next sight of the menu count as a new visit.
    if (boardOnTop) {
        _onMenu = false;
        PlayBoard(*board, live, queue);
    } else if (!live.empty()) {
        Answer(live, queue);
    } else {
        Settle(2);  // splash, fades: nothing to tap yet
    }
}

// Counts the levels each mode needs until its streak pays a gift. If a gift came at 5, a streak of
// 3 would try 4, then 5, and give 2. The search ends at 10, so a gift further off counts as 10 as
// well. On a tie the earlier mode in kGameModes stays.
RandomPlayer::GameMode RandomPlayer::ModeNearestAGift() const {
    GameMode nearest = _heading;
    int fewest = std::numeric_limits<int>::max();
    for (const GameMode mode : Game::Behaviours::kGameModes) {
        const int streak = Essentials::Controllers::AppData::Instance().GetCurrentStreak(mode);
        int levels = 1;
        while (levels < 10 && !Game::Behaviours::StreakRules::PaysGift(streak + levels)) ++levels;
        if (levels < fewest) {
            fewest = levels;
            nearest = mode;
        }
    }
    return nearest;
}

bool RandomPlayer::AtMoment(const std::vector<LiveButton>& live) const {
    if (_stopAt == Moment::SkipResult)
        // A Skip spent (not a tap that only offered coins) and the result it finished on screen.
        return _skipTapped &&
               Platform::PlayerPrefs::GetInt(Game::Controllers::LevelController::kSkipRefundKey) == 1 &&
               (Named(live, "NextPuzzleButton") || Named(live, "NextChapterButton"));
    if (!Named(live, "StreakGiftContinueButton")) return false;
    // The button can be live while the popup still waits for its set-up, so the stop holds off
    // until that is done.
    const auto* gift = Platform::FindObjectOfType<Game::Behaviours::StreakGiftPopup>();
    return gift && !gift->IsInitializePending();
}

bool RandomPlayer::TapSkipForMoment(const std::vector<LiveButton>& live, Platform::InputQueue& queue) {
    const LiveButton* skip = _stopAt == Moment::SkipResult ? Named(live, "SkipButton") : nullptr;
    if (!skip) return false;
    Tap(*skip, queue);
    // Stays set from here on. AtMoment needs it besides the stored preference, so a result without
    // a tap on Skip in this run does not count.
    _skipTapped = true;
    return true;
}

void RandomPlayer::PlayBoard(const LiveBoard& board, const std::vector<LiveButton>& live,
                             Platform::InputQueue& queue) {
    if (TapSkipForMoment(live, queue)) return;
    if (board.mode != _heading) {
        // Tried afresh at each action on the board, so the player leaves after about three actions
        // on average rather than at once.
        if (const LiveButton* home = Named(live, "HomeButton"); home && _random.Chance(0.3)) {
            Tap(*home, queue);
            ++_tally.otherTaps;
            return;
        }
    }
    std::vector<const LiveButton*> boardButtons;
    std::vector<const LiveButton*> offBoard;
    for (const LiveButton& button : live)
        (OnBoard(board, button.object) ? boardButtons : offBoard).push_back(&button);

    // Heading for a streak gift, most actions go straight for the target.
    const double roll = _stopAt == Moment::StreakGift && _random.Chance(0.9) ? 1.0 : _random.Unit();
    // The roll of 1.0 lies beyond all the shares below. When heading for a gift, planned play thus
    // gets 0.9 + 0.1 x 0.83, about 98 in 100 actions.
    double edge = kStrayTap;
    if (roll < edge && !boardButtons.empty()) {
        Tap(*AnyOf(_random, boardButtons), queue);
        ++_tally.strayTaps;
        return;
    }
    // `edge` grows whether or not the action can be done, so a roll without its button falls
    // through to the next share. With 0.08 and no UndoButton, the test against 0.12 also holds and
    // Submit is tried, then a key.
    if (roll < (edge += kUndo)) {
        if (const LiveButton* undo = Named(live, "UndoButton")) {
            Tap(*undo, queue);
            ++_tally.undos;
            return;
        }
    }
    if (roll < (edge += kSubmit)) {
        if (const LiveButton* submit = Named(live, "SubmitButton")) {
            Tap(*submit, queue);
            ++_tally.submits;
            return;
        }
    }
    if (roll < (edge += kKey)) {
        Press(kBoardKeys[_random.Below(static_cast<int>(std::size(kBoardKeys)))], queue);
        return;
    }
    if (roll < (edge += kOffBoard) && !offBoard.empty()) {
        Tap(*AnyOf(_random, offBoard), queue);
        ++_tally.otherTaps;
        return;
    }
    if (roll < (edge += kStepAway)) {
        StepAway();
        return;
    }
    // False from PlayTowardsTarget means that nothing was pushed, so the player looks again on the
    // next poll.
    if (board.blocked || !PlayTowardsTarget(board, live, queue)) Settle(1);
}

// Works in three cases: the target is on a tile already, it cannot be reached from these numbers,
// or the plan has a next move. Returns true only after a tap.
bool RandomPlayer::PlayTowardsTarget(const LiveBoard& board, const std::vector<LiveButton>& live,
                                     Platform::InputQueue& queue) {
    const SolutionPlan& plan = PlanFor(board);
    if (plan.distance == 0 && plan.moves.empty()) {
        // The target is on the board already: it only wants selecting.
        const auto& slots = board.state.slots;
        const auto at = std::find(slots.begin(), slots.end(), std::optional<int>(board.state.target));
        const LiveButton* tile = at == slots.end() ? nullptr : Holding(live, board.tiles[at - slots.begin()]);
        // With the target's tile already selected there is nothing more to tap.
        if (!tile || at - slots.begin() == board.state.selected) return false;
        Tap(*tile, queue);
        ++_tally.plannedTaps;
        return true;
    }
    if (plan.distance != 0) {
        // Off the way to the target: back a move, else hand in what there is.
        const char* way = board.undoable > 0 ? "UndoButton" : "SubmitButton";
        if (const LiveButton* button = Named(live, way)) {
            Tap(*button, queue);
            ++(board.undoable > 0 ? _tally.undos : _tally.submits);
            return true;
        }
        return false;
    }
    // The cases above leave a plan with at least one move, so front() is valid.
    const std::optional<BoardTap> next = NextTap(board.state, plan.moves.front());
    if (!next) return false;
    const Platform::GameObject* object = next->kind == BoardTap::Kind::Tile
                                             ? board.tiles[static_cast<size_t>(next->slot)]
                                             : board.operators[static_cast<size_t>(next->op)];
    const LiveButton* button = Holding(live, object);
    // Counts the same planned tap coming up again. A fresh one starts at 0 and is tapped up to a
    // count of 12, thirteen times in all; the next time a random board button takes its place, in
    // case the plan is stuck.
    _sameTapRepeats = button && *next == _lastPlanned ? _sameTapRepeats + 1 : 0;
    _lastPlanned = *next;
    if (!button || _sameTapRepeats > kMostRepeats) {
        // Not touchable now (a slide, or a guide that wants another tile): any live tile or operator.
        std::vector<const LiveButton*> boardButtons;
        for (const LiveButton& b : live)
            if (OnBoard(board, b.object)) boardButtons.push_back(&b);
        if (boardButtons.empty()) return false;
        Tap(*AnyOf(_random, boardButtons), queue);
        ++_tally.strayTaps;
        _sameTapRepeats = 0;
        return true;
    }
    Tap(*button, queue);
    ++_tally.plannedTaps;
    return true;
}

// Solves again only when the numbers or the target change. Selection and operator are left out of
// the comparison, so one plan serves while its tiles and operator are tapped. The reference is to
// _plan, which a later call may overwrite.
const SolutionPlan& RandomPlayer::PlanFor(const LiveBoard& board) {
    if (board.state.slots != _planSlots || board.state.target != _planTarget) {
        _planSlots = board.state.slots;
        _planTarget = board.state.target;
        _plan = PlanFrom(board.state);
    }
    return _plan;
}

void RandomPlayer::Answer(const std::vector<LiveButton>& live, Platform::InputQueue& queue) {
    const bool onMenu =
        std::any_of(Game::Behaviours::kGameModes.begin(), Game::Behaviours::kGameModes.end(),
                    [&](GameMode mode) { return Named(live, ModeCardName(mode)) != nullptr; });
    // Counts arrivals at the menu, not polls spent on it; LevelPassed sets the count back to 0.
    if (onMenu && !_onMenu) ++_menuVisitsForHeading;
    _onMenu = onMenu;
    if (onMenu && _menuVisitsForHeading > 3) {
        // The mode headed for does not open (yet): stay with the one on the board.
        if (Game::Behaviours::LevelEntity* level = Level(); level && level->Data())
            _heading = level->Data()->Mode;
    } else if (const LiveButton* card = Named(live, ModeCardName(_heading)); card && _random.Chance(0.7)) {
        Tap(*card, queue);
        ++_tally.modeChanges;
        return;
    }
    // Reached also when the wanted card is live but its 0.7 chance fails, so the menu's other
    // buttons get used too.
    const double roll = _random.Unit();
    if (roll < kEscape) {
        Press(Platform::Key::Escape, queue);
    } else if (roll < kEscape + kEnter) {
        Press(Platform::Key::Enter, queue);
    } else {
        Tap(AnyOf(_random, live), queue);
        ++_tally.otherTaps;
    }
}

void RandomPlayer::StepAway() {
    ++_tally.lifecycle;
    // Polls to stay away, counted down by PollInput, which then sends the matching return notice.
    _wait = _random.Between(2, 30);
    const bool pause = _random.Chance(0.5);
    Trace(pause ? "pause" : "unfocus", std::to_string(_wait));
    if (pause) {
        _engine.NotifyPause(true);
        _phase = Phase::Paused;
    } else {
        _engine.NotifyFocus(false);
        _phase = Phase::Unfocused;
    }
}

void RandomPlayer::Trace(std::string_view action, std::string_view what) {
    if (_trace) *_trace << Platform::Time::frameCount() << ' ' << action << ' ' << what << '\n';
}

void RandomPlayer::Tap(const LiveButton& button, Platform::InputQueue& queue) {
    Trace("tap", button.name);
    // Kept for the release, which must land on the same point even if the button has gone by the
    // next poll.
    _pointer = button.centre;
    queue.Push(Platform::InputEvent::PointerDown(_pointer, true));
    _phase = Phase::Releasing;
}

void RandomPlayer::Press(Platform::Key key, Platform::InputQueue& queue) {
    // Kept so that the next poll releases the key that was pressed.
    _key = key;
    Trace("key", Platform::KeyName(key));
    queue.Push(Platform::InputEvent::KeyDown(key));
    _phase = Phase::KeyReleasing;
    ++_tally.keys;
}

}  // namespace Soak
