/*
 * Runs a player program again and again on one data directory, kills it after a random delay and
 * judges the store it leaves. In each run the process is first stopped, the committed rows are
 * read while it stands still, then it is killed and a copy of the store is opened, which gives two
 * sets of rows to compare. The known keys and the totals outlive the single run, and the data
 * directory is not emptied in between, so each run starts from what the last one left. The totals
 * decide the verdict and the return value.
 */
#include "numora-crash-campaign/CrashCampaign.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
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

// gmtime_r keeps the result independent of the machine's time zone. The text takes 20 characters
// and a terminator, which fits the buffer.
std::string UtcText(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Asks Linux for the path of the running executable, so a player beside it is found whatever the
// working directory is; the working directory is only the fallback.
fs::path ProgramDirectory() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

// A file that cannot be opened reads as empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last `lines` lines of a text.
std::string Tail(const std::string& text, int lines) {
    // Walks back until lines + 1 newlines are passed, because the newline that ends the text
    // counts as one. With 2 lines, "a\nb\nc\n" stops at the newline after "a" and gives "b\nc\n".
    // A shorter text comes back whole.
    size_t at = text.size();
    while (at > 0 && lines >= 0)
        if (text[--at] == '\n') --lines;
    return text.substr(at == 0 ? 0 : at + 1);
}

// Levels the player passed in one run: its last "levels N" line.
long LevelsPassed(const std::string& output) {
    // The newline in the pattern ties the match to the start of a line; its 8 characters are
    // skipped to reach the number. A log without such a line counts as 0 levels.
    const size_t at = output.rfind("\nlevels ");
    if (at == std::string::npos) return 0;
    return std::strtol(output.c_str() + at + 8, nullptr, 10);
}

// A directory that cannot be listed gives an empty list, as the error code overload does not throw
// on opening it.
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

struct Totals {
    int kills = 0;
    int inFlight = 0;    // stopped inside a commit
    int unreadable = 0;  // stopped while the store was being opened: nothing to compare
    long keysKept = 0;   // committed rows found again
    long levels = 0;
    int lost = 0;
    int damaged = 0;     // failed integrity checks, unreadable copies, stores set aside
    int misshapen = 0;   // misshapen or retyped rows
    int endedEarly = 0;  // crashes, sanitizer reports, early exits
    size_t keys = 0;

    // Only these four counts are faults. Kills inside a commit and stores caught while being
    // opened are to be expected when the moment is random, so they are reported without spoiling
    // the result.
    bool Clean() const { return lost == 0 && damaged == 0 && misshapen == 0 && endedEarly == 0; }
};

}  // namespace

CrashCampaign::CrashCampaign(CampaignOptions options) : _options(std::move(options)) {}

int CrashCampaign::Run(std::ostream& out) {
    const bool scratch = _options.dir.empty();
    // Used for the directory name alone; the delays and player seeds come from the seed in the
    // options.
    std::random_device device;
    const fs::path dir =
        scratch ? fs::temp_directory_path() /
                      ("numora-crash-campaign-" + std::to_string(getpid()) + "-" + std::to_string(device()))
                : fs::path(_options.dir);
    const fs::path dataDir = dir / "data";
    const fs::path store = dataDir / kStoreFile;
    const fs::path output = dir / "player.log";
    const fs::path checkDir = dir / "check";
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        out << "numora-crash-campaign: cannot make " << dataDir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    const std::string player =
        _options.player.empty() ? (ProgramDirectory() / "numora-soak").string() : _options.player;
    out << "numora-crash-campaign: seed " << _options.seed << ", " << _options.kills << " kills of " << player
        << " in " << dir.string() << std::endl;

    // One generator serves the whole campaign and gives one delay per run, drawn before the player
    // starts, so a run that ends early does not shift the delays of later ones. The distribution
    // needs shortestMs to be no greater than longestMs.
    std::mt19937_64 random(_options.seed);
    std::uniform_int_distribution<int> delays(_options.shortestMs, _options.longestMs);
    // CheckKill adds to this map and erases lost keys from it, so it must live outside the loop: a
    // key from an early run is still looked for many runs later.
    std::map<std::string, std::string> known;  // every key seen, with its first type
    std::vector<std::string> seenDamaged;
    Totals totals;
    const auto started = std::chrono::steady_clock::now();

    for (int run = 1; run <= _options.kills; ++run) {
        // Run 1 plays at 13:00 on the first day, and run 5, 25 hours after the start value, at
        // 09:00 on the next.
        const std::string now = UtcText(kFirstStart + run * kHoursBetweenRuns * 3600);
        // Gives each run its own player seed: campaign seed 1 and run 1 make 1000004, run 2 makes
        // 1000005. The arithmetic is unsigned 64-bit, so a large seed wraps around without
        // undefined behaviour.
        const std::string playerSeed = std::to_string(_options.seed * 1000003u + static_cast<unsigned>(run));
        const int delay = delays(random);
        // Names the seed, clock and delay of the run, and goes in front of each finding so that it
        // can be tied to the run that showed it.
        const std::string where = "run " + std::to_string(run) + " (player seed " + playerSeed +
                                  ", NUMORA_NOW=" + now + ", killed after " + std::to_string(delay) + " ms)";
        // The stream writes six significant digits, so the default step of 1/60 is passed as
        // 0.0166667.
        std::ostringstream step;
        step << _options.fixedStep;
        std::vector<std::string> args{player,    "--data-dir",      dataDir.string(), "--levels",
                                      "0",       "--seed",          playerSeed,       "--report-every",
                                      "1",       "--stall-seconds", "1000000000",     "--fixed-step",
                                      step.str()};
        for (const std::string& name : _options.avoided) args.insert(args.end(), {"--avoid", name});
        // Lives for one pass of the loop, so its destructor kills and reaps a player still running
        // on any way out.
        PlayerProcess game(args, {{"NUMORA_NOW", now}}, output);
        if (!game.Started()) {
            out << "numora-crash-campaign: cannot start " << player << "\n";
            return 1;
        }
        PlayerProcess::End end;
        CommittedRead committed;
        // Stop is tried only when the delay has passed with the player still running. It can still
        // find that the player has just ended, and that counts as an early end too.
        const bool ended = game.EndedWithin(delay, end) || !game.Stop(end);
        if (!ended) {
            // This has to come between Stop and Kill: the frozen process still holds its locks,
            // which show whether a write was under way, and it cannot commit anything more during
            // the read. Killing it first would release the locks.
            committed = ReadCommitted(store);
            game.Kill();
        }
        // The output file is truncated at each start, so the log holds this run only.
        const std::string log = ReadFile(output);
        totals.levels += LevelsPassed(log);
        bool reported = false;
        for (const char* mark : kReportMarks) reported = reported || log.find(mark) != std::string::npos;
        if (ended || reported) {
            ++totals.endedEarly;
            out << where << ": the player "
                << (ended ? "ended by itself, " + end.Describe() : "reported a fault")
                << "; its output ends:\n"
                << Tail(log, 30) << "\n";
            // A player that ended by itself was not killed, so there is nothing to compare. One
            // that only printed a report was killed as planned, and its store is still checked
            // below.
            if (ended) continue;
        }
        ++totals.kills;

        // Works on a copy in checkDir, so the store that the next run opens is not touched by the
        // check.
        const RecoveredRead recovered = ReadRecovered(store, checkDir);
        if (!recovered.error.empty() || recovered.integrity != "ok") {
            ++totals.damaged;
            out << where << ": the store is damaged: "
                << (recovered.error.empty() ? "integrity check: " + recovered.integrity : recovered.error)
                << "; the copy is in " << checkDir.string() << "\n";
            continue;
        }
        if (!committed.error.empty()) ++totals.unreadable;
        if (committed.unitInFlight) ++totals.inFlight;
        // When the committed rows could not be read, an empty set is passed. The recovered rows
        // are then still checked for shape, and for every key known from earlier runs, but no
        // values are compared.
        const KillFindings findings =
            CheckKill(committed.error.empty() ? committed.rows : StoreRows{},
                      committed.unitInFlight || !committed.error.empty(), recovered.rows, known);
        totals.keysKept += findings.keysKept;
        // Replaced, not added up: it is the size of the store at the latest check, while keysKept
        // sums the matches over all kills.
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
        // The game sets a store it cannot read aside when it starts: that run lost everything.
        for (const std::string& file : DamagedFiles(dataDir)) {
            // Files set aside stay in the data directory, so the names already told are skipped to
            // count each one once.
            if (std::find(seenDamaged.begin(), seenDamaged.end(), file) != seenDamaged.end()) continue;
            seenDamaged.push_back(file);
            ++totals.damaged;
            out << where << ": the game found its store unreadable and set it aside as " << file << "\n";
        }
        if (run % 50 == 0 || run == _options.kills) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            out << "kills " << totals.kills << ": " << totals.lost << " records lost, " << totals.damaged
                << " damaged stores, " << totals.misshapen << " misshapen rows, " << totals.endedEarly
                << " early ends; " << totals.keysKept << " committed rows found again, " << totals.inFlight
                << " kills inside a commit, " << totals.levels << " levels passed; "
                << static_cast<long>(seconds) << " s" << std::endl;
        }
    }
    out << (totals.Clean() ? "clean" : "FAULTS FOUND") << ": " << totals.kills << " kills, " << totals.lost
        << " committed records lost, " << totals.damaged << " damaged stores, " << totals.misshapen
        << " misshapen or retyped rows, " << totals.endedEarly
        << " runs that ended by themselves or reported a "
        << "fault; " << totals.keysKept << " committed rows compared and kept (" << totals.keys
        << " keys at the end), " << totals.inFlight << " kills inside a commit, " << totals.unreadable
        << " while the store was being opened, " << totals.levels << " levels passed\n";
    // Only a directory made here is removed, and only after a clean campaign. One given in the
    // options is kept, and after a fault the files stay for study.
    if (totals.Clean() && scratch) fs::remove_all(dir, ec);
    if (!totals.Clean()) out << "the campaign's files are in " << dir.string() << "\n";
    return totals.Clean() ? 0 : 1;
}

}  // namespace Campaign
