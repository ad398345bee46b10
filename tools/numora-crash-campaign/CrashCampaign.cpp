/*
 * Repeats one cycle per run: start the player on a single data directory, let it play, have it
 * stopped, read the rows it has committed, kill it, then recover the store and compare. The store
 * carries over from run to run, and so do the known keys, the last rows and the totals. The read
 * has to come between stop and kill: a player still running could commit after it, and the
 * comparison would no longer describe the state at the kill. The totals decide the closing
 * verdict, the exit status and whether a scratch directory is removed.
 */
#include "numora-crash-campaign/CrashCampaign.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "numora-crash-campaign/PlayerProcess.h"
#include "numora-crash-campaign/RecordCheck.h"
#include "numora-crash-campaign/StoreRows.h"

namespace Campaign {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFile = "prefs.sqlite3";
// Each run starts a few hours after the one before, so days go by: daily
// offers come back and the record counts new days.
constexpr std::time_t kFirstStart = 1772352000;  // 2026-03-01T08:00:00Z
constexpr std::time_t kHoursBetweenRuns = 5;
// What sanitizers and a failed check print.
constexpr const char* kReportMarks[] = {"AddressSanitizer", "LeakSanitizer",
                                        "runtime error:", "terminate called"};

std::string UtcText(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

fs::path ProgramDirectory() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

// A file that cannot be opened gives an empty text, in which the callers find no levels, no report
// marks and no refusal.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last `lines` lines of a text.
std::string Tail(const std::string& text, int lines) {
    // A newline that closes the text uses up one count, so the scan passes lines + 1 of them: with
    // 2 lines wanted, "a\nb\nc\n" gives "b\nc\n". Reaching the start means the text is short
    // enough to be returned whole.
    size_t at = text.size();
    while (at > 0 && lines >= 0)
        if (text[--at] == '\n') --lines;
    return text.substr(at == 0 ? 0 : at + 1);
}

// Levels the player passed in one run: its last "levels N" line.
long LevelsPassed(const std::string& output) {
    const size_t at = output.rfind("\nlevels ");
    if (at == std::string::npos) return 0;
    return std::strtol(output.c_str() + at + 8, nullptr, 10);
}

std::vector<std::string> DamagedFiles(const fs::path& dataDir) {
    std::vector<std::string> damaged;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir, ec))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            damaged.push_back(entry.path().filename().string());
    return damaged;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : "; ") + item;
    return text;
}

long long IntRow(const StoreRows& rows, const std::string& key, long long absent) {
    const auto it = rows.find(key);
    return it == rows.end() ? absent : std::strtoll(it->second.value.c_str(), nullptr, 10);
}

// Every tenth run heads for a moment, from the first a Skip's result (when
// the record as the last kill left it holds a Skip or the coins for one),
// from the seventh a streak gift.
Moment MomentOfRun(int run, int waitMs, const StoreRows& last) {
    if (waitMs <= 0) return Moment::None;
    // The defaults apply while a row is absent: before the first kill the rows are empty, so run 1
    // counts as having 3 Skips and heads for a Skip's result. With SkipBooster 0, Coin 100 and a
    // cost of 150 nothing is at hand, and run 11 is an ordinary one.
    const bool skipAtHand = IntRow(last, "SkipBooster", 3) > 0 ||
                            IntRow(last, "Coin", 250) >= IntRow(last, "SkipOfferOneCost", 150);
    if (run % 10 == 1 && skipAtHand) return Moment::SkipResult;
    if (run % 10 == 7) return Moment::StreakGift;
    return Moment::None;
}

// Whatever is not SkipResult comes out as the streak gift, so the caller has to rule out None
// first.
const char* MomentName(Moment moment) {
    return moment == Moment::SkipResult ? "skip-result" : "streak-gift";
}

constexpr const char* kInUseLine = "Numora is already running with this data directory";

// Waits until one of the two ends by itself or `ms` pass; which one ended
// (0 none, 1 or 2), with how.
int FirstToEnd(PlayerProcess& one, PlayerProcess& two, int ms, PlayerProcess::End& end) {
    // The loop body runs before the clock is checked, so the processes are polled even with no
    // time left. `one` is asked first and is the answer when both have ended.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        if (one.EndedWithin(0, end)) return 1;
        if (two.EndedWithin(0, end)) return 2;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
}

struct Totals {
    int kills = 0;
    int inFlight = 0;    // stopped inside a commit
    int unreadable = 0;  // stopped while the store was being opened: nothing to compare
    long keysKept = 0;   // committed rows found again
    long levels = 0;
    int lost = 0;
    int damaged = 0;      // failed integrity checks, unreadable copies, stores set aside
    int misshapen = 0;    // misshapen or retyped rows
    int endedEarly = 0;   // crashes, sanitizer reports, early exits
    int unreachable = 0;  // records no play can reach
    int skipMoments = 0;  // kills at a Skip's result
    int giftMoments = 0;  // kills at a streak gift
    int momentsMissed = 0;
    int paidForLost = 0;  // a Skip not given back or a gift not paid after such a kill
    int pairs = 0;        // runs with a second copy that was refused
    int bothRan = 0;      // runs where the second copy was not refused
    size_t keys = 0;

    // Kills inside a commit, stores still being opened and moments not reached are left out: they
    // describe where a kill fell, not a fault.
    bool Clean() const {
        return lost == 0 && damaged == 0 && misshapen == 0 && endedEarly == 0 && unreachable == 0 &&
               paidForLost == 0 && bothRan == 0;
    }
};

// How long a refused copy may take to say so after its start.
constexpr int kRefusalGraceMs = 5000;

// The game started once on the data directory, past its start-up, then quit.
PlayerProcess::End StartOnce(const std::string& game, const fs::path& dataDir, const std::string& now,
                             const fs::path& output) {
    PlayerProcess run({game, "--headless", "--data-dir", dataDir.string(), "--frames", "120"},
                      {{"NUMORA_NOW", now}}, output);
    PlayerProcess::End end;
    // On a timeout the end is written as a SIGKILL, which is what the destructor then does to the
    // process before the caller reads the store. A program that could not be started also comes
    // back with `exited` false, so the caller treats both as a failed start.
    if (!run.EndedWithin(60000, end)) end = {false, 0, SIGKILL};
    return end;
}

}  // namespace

CrashCampaign::CrashCampaign(CampaignOptions options) : _options(std::move(options)) {}

int CrashCampaign::Run(std::ostream& out) {
    const bool scratch = _options.dir.empty();
    std::random_device device;
    const fs::path dir =
        scratch ? fs::temp_directory_path() /
                      ("numora-crash-campaign-" + std::to_string(getpid()) + "-" + std::to_string(device()))
                : fs::path(_options.dir);
    const fs::path dataDir = dir / "data";
    const fs::path store = dataDir / kStoreFile;
    const fs::path output = dir / "player.log";
    const fs::path secondOutput = dir / "second-player.log";
    const fs::path checkDir = dir / "check";
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        out << "numora-crash-campaign: cannot make " << dataDir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    const std::string player =
        _options.player.empty() ? (ProgramDirectory() / "numora-soak").string() : _options.player;
    const std::string checkGame = (ProgramDirectory() / "numora").string();
    out << "numora-crash-campaign: seed " << _options.seed << ", " << _options.kills << " kills of " << player
        << " in " << dir.string() << std::endl;

    // Kill delays and second-copy offsets are drawn from this one generator, so equal options give
    // the same schedule; where in the player's work a kill lands still depends on the machine's
    // timing.
    std::mt19937_64 random(_options.seed);
    std::uniform_int_distribution<int> delays(_options.shortestMs, _options.longestMs);
    // Handed to CheckKill by reference, so a key that vanishes is noticed even if it was written
    // many runs earlier.
    std::map<std::string, std::string> known;  // every key seen, with its first type
    std::vector<std::string> seenDamaged;
    StoreRows lastRows;  // the store as the last kill left it
    Totals totals;
    const auto started = std::chrono::steady_clock::now();

    for (int run = 1; run <= _options.kills; ++run) {
        // Run 1 is told 13:00 on 1 March and run 4 04:00 on 2 March, so the date changes about
        // every fifth run.
        const std::string now = UtcText(kFirstStart + run * kHoursBetweenRuns * 3600);
        // Seed 1 gives run 2 the player seed 1000005, and seed 2 gives it 2000008. Neighbouring
        // campaign seeds stay apart for the first million runs, and overflow merely wraps, the
        // arithmetic being unsigned.
        const std::string playerSeed = std::to_string(_options.seed * 1000003u + static_cast<unsigned>(run));
        const int delay = delays(random);
        const std::string where = "run " + std::to_string(run) + " (player seed " + playerSeed +
                                  ", NUMORA_NOW=" + now + ", killed after " + std::to_string(delay) + " ms)";
        std::ostringstream step;
        // Default stream formatting keeps six significant digits, so 1.0 / 60.0 reaches the player
        // as 0.0166667.
        step << _options.fixedStep;
        // With a second copy the processes are watched by EndedWithin, which does not notice one
        // that has stopped itself; a moment would pass unseen, so pairs head for none.
        const Moment moment =
            _options.secondCopy ? Moment::None : MomentOfRun(run, _options.momentWaitMs, lastRows);
        auto argsWith = [&](const std::string& seed) {
            std::vector<std::string> args{
                player,       "--data-dir",   dataDir.string(), "--levels", "0",
                "--seed",     seed,           "--report-every", "1",        "--stall-seconds",
                "1000000000", "--fixed-step", step.str()};
            for (const std::string& name : _options.avoided) args.insert(args.end(), {"--avoid", name});
            if (moment != Moment::None) args.insert(args.end(), {"--stop-at", MomentName(moment)});
            return args;
        };
        const std::vector<std::string> args = argsWith(playerSeed);
        // Lives for one turn of the loop: on a `continue` or `return` the destructor kills and
        // reaps a player still running, so the next run has the data directory to itself.
        PlayerProcess game(args, {{"NUMORA_NOW", now}}, output);
        if (!game.Started()) {
            out << "numora-crash-campaign: cannot start " << player << "\n";
            return 1;
        }
        PlayerProcess::End end;
        CommittedRead committed;
        // Each branch that goes on to the checks keeps one rule: if `ended` is false, the player
        // was stopped, `committed` was read and the process killed, in that order; if it is true,
        // nothing was read.
        bool ended = false;
        bool atMoment = false;
        fs::path survivorOutput = output;
        if (_options.secondCopy) {
            // The second copy starts at a random moment of the first one's play.
            const auto runStarted = std::chrono::steady_clock::now();
            // Both bounds are included: at 0 the copies start almost together and either may win,
            // at `delay` the second arrives when the run's play is due to be over.
            const int offset = std::uniform_int_distribution<int>(0, delay)(random);
            ended = game.EndedWithin(offset, end);
            PlayerProcess second(argsWith(playerSeed + "2"), {{"NUMORA_NOW", now}}, secondOutput);
            // With a delay of 1000 and an offset of 300 the pair is watched for up to 5700 ms,
            // less if one ends sooner.
            const int first = ended ? 1 : FirstToEnd(game, second, delay - offset + kRefusalGraceMs, end);
            PlayerProcess& survivor = first == 2 ? game : second;
            const fs::path loserOutput = first == 2 ? secondOutput : output;
            survivorOutput = first == 2 ? output : secondOutput;
            const std::string refusal = ReadFile(loserOutput);
            // All three signs are needed: an ordinary exit, status 1 and the in-use line. A crash,
            // another status or two copies still alive count against the player, and the
            // `continue` leaves it to the destructors to kill what still runs.
            if (first == 0 || !end.exited || end.exitCode != 1 ||
                refusal.find(kInUseLine) == std::string::npos) {
                ++totals.bothRan;
                out << where << ": "
                    << (first == 0 ? "both copies played on one data directory"
                                   : "copy " + std::to_string(first) + " ended (" + end.Describe() +
                                         ") without being refused; its output ends:\n" + Tail(refusal, 10))
                    << "\n";
                continue;
            }
            ++totals.pairs;
            // The one that plays plays on for the rest of the run's while.
            const auto played = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - runStarted);
            // Only what is left of the delay is waited: 1000 ms with 400 gone leaves 600, and an
            // overdue refusal leaves 0. Stop is reached only while the survivor runs; its false
            // means the process ended before the signal took hold.
            ended = survivor.EndedWithin(std::max(0, delay - static_cast<int>(played.count())), end) ||
                    !survivor.Stop(end);
            if (!ended) {
                committed = ReadCommitted(store);
                survivor.Kill();
            }
        } else if (moment != Moment::None) {
            // Here the wait is bounded by momentWaitMs and the drawn delay plays no part. A player
            // at its moment has stopped itself, so Stop is called only for one that ran out of
            // time; that run is counted as missed and then killed like an ordinary one.
            atMoment = game.StoppedItselfWithin(_options.momentWaitMs, ended, end);
            if (atMoment) ++(moment == Moment::SkipResult ? totals.skipMoments : totals.giftMoments);
            if (!atMoment && !ended) ++totals.momentsMissed;
            ended = ended || (!atMoment && !game.Stop(end));
            if (!ended) {
                committed = ReadCommitted(store);
                game.Kill();
            }
        } else {
            ended = game.EndedWithin(delay, end) || !game.Stop(end);
            if (!ended) {
                committed = ReadCommitted(store);
                game.Kill();
            }
        }
        const std::string log = ReadFile(survivorOutput);
        totals.levels += LevelsPassed(log);
        bool reported = false;
        for (const char* mark : kReportMarks) reported = reported || log.find(mark) != std::string::npos;
        // A report alone does not end the run: that player was still killed, so its store is
        // checked as well. One that ended by itself was not killed, and there is no committed read
        // to compare with.
        if (ended || reported) {
            ++totals.endedEarly;
            out << where << ": the player "
                << (ended ? "ended by itself, " + end.Describe() : "reported a fault")
                << "; its output ends:\n"
                << Tail(log, 30) << "\n";
            if (ended) continue;
        }
        ++totals.kills;

        const RecoveredRead recovered = ReadRecovered(store, checkDir);
        // A damaged store gives no rows fit to compare, so the remaining checks are skipped, and
        // `known` and `lastRows` stay as they were before this run.
        if (!recovered.error.empty() || recovered.integrity != "ok") {
            ++totals.damaged;
            out << where << ": the store is damaged: "
                << (recovered.error.empty() ? "integrity check: " + recovered.integrity : recovered.error)
                << "; the copy is in " << checkDir.string() << "\n";
            continue;
        }
        if (!committed.error.empty()) ++totals.unreadable;
        if (committed.unitInFlight) ++totals.inFlight;
        // When the committed read failed, no earlier rows are passed on and values cannot be
        // compared, but keys known from former runs must still be there and the recovered rows
        // must still have the right shape.
        const KillFindings findings =
            CheckKill(committed.error.empty() ? committed.rows : StoreRows{},
                      committed.unitInFlight || !committed.error.empty(), recovered.rows, known);
        totals.keysKept += findings.keysKept;
        totals.keys = recovered.rows.size();
        if (!findings.lost.empty()) {
            totals.lost += static_cast<int>(findings.lost.size());
            out << where << ": committed records lost: " << Joined(findings.lost) << "\n";
        }
        if (!findings.misshapen.empty() || !findings.retyped.empty()) {
            totals.misshapen += static_cast<int>(findings.misshapen.size() + findings.retyped.size());
            out << where << ": rows of the wrong shape: " << Joined(findings.misshapen)
                << (findings.retyped.empty() ? "" : "; retyped: " + Joined(findings.retyped)) << "\n";
        }
        lastRows = recovered.rows;
        if (const std::vector<std::string> problems = UnreachableRecord(recovered.rows); !problems.empty()) {
            totals.unreachable += static_cast<int>(problems.size());
            out << where << ": a record no play can reach: " << Joined(problems) << "\n";
        }
        if (atMoment) {
            // The next start gives back what the moment held.
            const PlayerProcess::End check = StartOnce(checkGame, dataDir, now, dir / "check.log");
            const CommittedRead after = ReadCommitted(store);
            const std::string lost = check.exited && check.exitCode == 0 && after.error.empty()
                                         ? PaidForLost(moment, recovered.rows, after.rows)
                                         : "the next start failed: " + check.Describe() + " " + after.error;
            if (!lost.empty()) {
                ++totals.paidForLost;
                out << where << ", killed at the " << MomentName(moment) << ": " << lost << "\n";
            }
        }
        // The game sets a store it cannot read aside when it starts: that run lost everything.
        for (const std::string& file : DamagedFiles(dataDir)) {
            // A file set aside stays in the directory, so those already counted must be passed
            // over in later runs.
            if (std::find(seenDamaged.begin(), seenDamaged.end(), file) != seenDamaged.end()) continue;
            seenDamaged.push_back(file);
            ++totals.damaged;
            out << where << ": the game found its store unreadable and set it aside as " << file << "\n";
        }
        if (run % 50 == 0 || run == _options.kills) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            out << "kills " << totals.kills << ": " << totals.lost << " records lost, " << totals.damaged
                << " damaged stores, " << totals.misshapen << " misshapen rows, " << totals.unreachable
                << " unreachable, " << totals.paidForLost << " paid for and lost, " << totals.bothRan
                << " second copies not refused, " << totals.endedEarly << " early ends; " << totals.keysKept
                << " committed rows found again, " << totals.inFlight << " kills inside a commit, "
                << totals.skipMoments + totals.giftMoments << " at a moment, " << totals.pairs << " pairs, "
                << totals.levels << " levels passed; " << static_cast<long>(seconds) << " s" << std::endl;
        }
    }
    out << (totals.Clean() ? "clean" : "FAULTS FOUND") << ": " << totals.kills << " kills, " << totals.lost
        << " committed records lost, " << totals.damaged << " damaged stores, " << totals.misshapen
        << " misshapen or retyped rows, " << totals.endedEarly
        << " runs that ended by themselves or reported a "
        << "fault; " << totals.keysKept << " committed rows compared and kept (" << totals.keys
        << " keys at the end), " << totals.inFlight << " kills inside a commit, " << totals.unreadable
        << " while the store was being opened, " << totals.levels << " levels passed; " << totals.unreachable
        << " unreachable records; " << totals.skipMoments << " kills at a Skip's result and "
        << totals.giftMoments << " at a streak gift (" << totals.momentsMissed << " moments not reached), "
        << totals.paidForLost << " paid for and lost; " << totals.pairs
        << " pairs with the second copy refused, " << totals.bothRan << " not\n";
    // Only a scratch directory is removed, and only after a clean campaign; otherwise the files
    // remain as evidence. A failed removal does not change the exit status.
    if (totals.Clean() && scratch) fs::remove_all(dir, ec);
    if (!totals.Clean()) out << "the campaign's files are in " << dir.string() << "\n";
    return totals.Clean() ? 0 : 1;
}

}  // namespace Campaign
