/*
 * Ticks a headless game frame by frame while a random player acts on it, and judges the run by the
 * number of levels passed. Levels are counted in a StarsEarned subscription that fires inside the
 * game's tick, and the loop reads those counters between ticks to report memory, detect a stall or
 * finish. Signal handlers share one flag with the loop. A listener gathers error lines for the
 * summary, though their number has no effect on the exit status.
 */
#include "numora-soak/SoakRun.h"

#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "app/UtcStart.h"
#include "config/GameMode.h"
#include "numora-soak/HeadlessGame.h"
#include "numora-soak/RandomPlayer.h"
#include "numora-soak/ResidentMemory.h"
#include "platform/automation/UiDump.h"
#include "platform/log/Log.h"
#include "play/LevelController.h"

namespace Soak {
namespace {

// volatile sig_atomic_t is the type a signal handler may write portably. It is never cleared, so
// after a signal a later Run in the same process plays no frames.
volatile std::sig_atomic_t g_stop = 0;

void OnStop(int) {
    g_stop = 1;
}

// Formats in its own stream, so the caller's flags and precision stay as they were: 1536 becomes
// "1.5 MiB".
std::string Mib(long kib) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << static_cast<double>(kib) / 1024.0 << " MiB";
    return text.str();
}

// The process id and a random number together keep concurrent runs out of each other's data.
std::filesystem::path FreshDirectory() {
    std::random_device device;
    auto path = std::filesystem::temp_directory_path() /
                ("numora-soak-" + std::to_string(getpid()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(path);
    return path;
}

// The game's error lines, counted; the first few of each kind are kept to show.
class ErrorLines {
public:
    ErrorLines() {
        _id = Platform::Log::AddListener([this](Platform::LogLevel level, std::string_view line) {
            if (level != Platform::LogLevel::Error) return;
            ++_count;
            // The set drops repeats: one line logged 1000 times takes one of the ten places but
            // adds 1000 to _count.
            if (_shown.size() < 10) _shown.emplace(line);
        });
    }
    ~ErrorLines() { Platform::Log::RemoveListener(_id); }
    // The listener holds this object's address and the destructor removes its id, so a copy would
    // remove the same listener a second time.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    long Count() const { return _count; }
    const std::set<std::string>& Shown() const { return _shown; }

private:
    int _id = 0;
    long _count = 0;
    std::set<std::string> _shown;
};

}  // namespace

SoakRun::SoakRun(SoakOptions options) : _options(std::move(options)) {}

void SoakRun::InstallStopHandlers() {
    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);
}

int SoakRun::Run(std::ostream& out) {
    using Game::Behaviours::GameMode;
    HeadlessGame::Options gameOptions;
    gameOptions.fixedStep = _options.fixedStep;
    // A malformed time ends the run here, before a fresh directory has been created. An unset
    // variable leaves utcStart alone.
    if (const char* now = std::getenv(App::UtcStart::kVariable)) {
        gameOptions.utcStart = App::UtcStart::Parse(now);
        if (!gameOptions.utcStart) {
            out << "numora-soak: " << App::UtcStart::kVariable << " is not an ISO-8601 UTC time\n";
            return 1;
        }
    }
    const bool scratch = _options.dataDir.empty();
    gameOptions.dataDir = scratch ? FreshDirectory() : std::filesystem::path(_options.dataDir);
    // Links go to the log, not to a browser.
    setenv("NUMORA_URL_LOG", (gameOptions.dataDir / "urls.log").c_str(), 0);

    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    // Constructed before the game and destroyed after it, so errors from startup and teardown are
    // counted too.
    ErrorLines errors;
    const auto started = std::chrono::steady_clock::now();
    auto wallSeconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };

    // Reading a mode that was never passed inserts a zero, so the report lines need no check for
    // missing entries.
    std::map<GameMode, long> passed;
    long levels = 0;
    long frames = 0;
    double lastPass = 0.0;
    ResidentMemory warm;
    bool stalled = false;
    RandomPlayer::Tally tally;
    try {
        HeadlessGame game(gameOptions);
        RandomPlayer player(game.Ui(), game.Engine(), _options.seed);
        player.SetAvoided(_options.avoided);
        // Any non-empty text other than "skip-result" selects StreakGift; the spelling is not
        // checked here.
        if (!_options.stopAt.empty())
            player.SetStopAt(_options.stopAt == "skip-result" ? RandomPlayer::Moment::SkipResult
                                                              : RandomPlayer::Moment::StreakGift,
                             &out);
        std::ofstream trace;
        if (!_options.trace.empty()) {
            trace.open(_options.trace, std::ios::trunc);
            player.SetTrace(&trace);
        }
        // Declared after the game and the player so that it is destroyed before them; its callback
        // uses both by reference.
        Platform::ScopedConnection passes =
            Game::Controllers::LevelController::StarsEarned.Subscribe([&](int, int, GameMode mode, int) {
                ++passed[mode];
                ++levels;
                lastPass = game.GameSeconds();
                player.LevelPassed(mode);
            });
        out << "numora-soak: seed " << _options.seed << ", data in " << game.DataDir().string() << "\n";
        long reported = 0;
        while (g_stop == 0 && (_options.levels == 0 || levels < _options.levels)) {
            game.Tick();
            ++frames;
            if (levels - reported >= _options.reportEvery) {
                reported = levels;
                const ResidentMemory memory = ResidentMemory::Now();
                // The first report becomes the warm-up baseline, with zero meaning not taken yet.
                // With reportEvery at 1000, a run of 500 levels has none and the summary leaves it
                // out.
                if (warm.residentKib == 0) warm = memory;
                out << "levels " << levels << " (Classic " << passed[GameMode::Classic] << ", Moves "
                    << passed[GameMode::Moves] << ", Countdown " << passed[GameMode::Countdown]
                    << "): resident " << Mib(memory.residentKib) << ", peak " << Mib(memory.peakKib) << "; "
                    << frames << " frames, " << std::fixed << std::setprecision(0) << game.GameSeconds()
                    << " s of game time, " << wallSeconds() << " s" << std::endl;
                out.unsetf(std::ios::floatfield);
            }
            // Measured in game time, so a slow machine does not look stalled. lastPass starts at
            // 0, giving the first level the same allowance.
            if (game.GameSeconds() - lastPass > _options.stallSeconds) {
                stalled = true;
                const auto dump = game.DataDir() / "stalled-ui.json";
                std::string why;
                Platform::WriteUiDump(dump.string(), why);
                out << "numora-soak: no level passed in " << _options.stallSeconds << " s of game time after "
                    << levels << " levels; the screen is in " << dump.string() << "; live:";
                for (const LiveButton& button : CollectLiveButtons(game.Ui())) out << " " << button.name;
                out << "\n";
                break;
            }
        }
        // Copied out here because the player ends with this block and the summary comes after it.
        tally = player.Counts();
    } catch (const std::exception& e) {
        out << "numora-soak: " << e.what() << "\n";
        // Leaves before the cleanup below, so even a scratch directory remains for inspection.
        return 1;
    }
    const ResidentMemory end = ResidentMemory::Now();
    out << "played " << levels << " levels (Classic " << passed[GameMode::Classic] << ", Moves "
        << passed[GameMode::Moves] << ", Countdown " << passed[GameMode::Countdown] << ") in " << frames
        << " frames, " << std::fixed << std::setprecision(1) << wallSeconds() << " s\n";
    out.unsetf(std::ios::floatfield);
    out << "taps towards the target " << tally.plannedTaps << ", stray " << tally.strayTaps << ", undos "
        << tally.undos << ", submits " << tally.submits << ", keys " << tally.keys << ", off the board "
        << tally.otherTaps << ", mode cards " << tally.modeChanges << ", pauses and focus losses "
        << tally.lifecycle << "\n";
    out << "resident " << Mib(end.residentKib) << ", peak " << Mib(end.peakKib);
    if (warm.residentKib > 0) out << "; after warm-up " << Mib(warm.residentKib);
    out << "\n";
    out << "errors logged " << errors.Count() << "\n";
    for (const std::string& line : errors.Shown()) out << "  " << line << "\n";
    // With a limit of 10000, a signal at level 4000 gives status 1 and keeps the data. With no
    // limit a signal is the normal end and gives 0.
    const bool ok = !stalled && (_options.levels == 0 || levels >= _options.levels);
    if (scratch && ok) {
        // The error code overload keeps a failed removal from throwing or changing the exit
        // status.
        std::error_code ec;
        std::filesystem::remove_all(gameOptions.dataDir, ec);
    }
    return ok ? 0 : 1;
}

}  // namespace Soak
