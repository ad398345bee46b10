// The real game's analytics: what a played chapter and a Key retry leave in
// the queues on disk, a game that cannot write them playing on, and uploads
// to a local server that refuses the first batches while the game is killed
// in between.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"
#include "platform/analytics/support/LocalHttpServer.h"
#include "platform/store/SqlitePreferenceStore.h"

// POSIX leaves it to the program to declare this; BackgroundGame copies it for the child process.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;
using TestSupport::LocalHttpServer;

std::string Script(const std::string& name) {
    return std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + name;
}

// A closing newline adds no empty line: "a\nb\n" gives two lines and an empty text gives none.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A file that does not exist gives no lines, the same as an empty one. The upload test depends on
// this for queue files that may or may not be there.
Lines FileLines(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return SplitLines(text.str());
}

// A line without its time stamp (which must be there); a play time is shown as 0 once checked.
std::string Untimed(const std::string& line) {
    Json json = Json::parse(line, nullptr, false);
    // On a mutable object, looking up a missing "time" adds a null, which is no string, so a line
    // without a stamp ends here too. The returned marker matches no expected event and shows the
    // line in the failure.
    if (!json.is_object() || !json["time"].is_string()) return "<not an event: " + line + ">";
    json.erase("time");
    if (json.contains("params") && json["params"].contains("PlayTime")) {
        EXPECT_GE(json["params"]["PlayTime"].get<int>(), 0) << line;
        json["params"]["PlayTime"] = 0;
    }
    // The game queue spells the play time differently and keeps it under "fields"; it is zeroed
    // without a check of its range.
    if (json.contains("fields") && json["fields"].contains("playTime")) json["fields"]["playTime"] = 0;
    return json.dump();
}

Lines Untimed(const Lines& lines) {
    Lines untimed;
    for (const std::string& line : lines) untimed.push_back(Untimed(line));
    return untimed;
}

// The level counts on across chapters: the first level of chapter 2 is Loaded("Classic", 7).
std::string Loaded(const std::string& mode, int level) {
    return R"({"name":"LevelLoaded_)" + mode + R"(","params":{"Level":)" + std::to_string(level) + "}}";
}

// Here the level starts again with each chapter: Progression("Start", 2, 1) names "Chapter 2" and
// "Level 1".
std::string Progression(const std::string& status, int chapter, int level) {
    return R"({"category":"progression","status":")" + status + R"(","progression":["Classic","Chapter )" +
           std::to_string(chapter) + R"(","Level )" + std::to_string(level) + R"("]})";
}

void StoreMode(const fs::path& dataDir, int mode) {
    // The store is a temporary that goes at the end of the statement, before the caller starts the
    // game.
    Platform::SqlitePreferenceStore::OpenInDirectory(dataDir)->SetInt("Mode", mode);
}

// Builds the two expected queues side by side while walking the six levels, then compares them
// whole, so an extra, missing or misplaced event fails.
TEST(AnalyticsRun, AClassicChapterLeavesEveryLevelsEventsInOrder) {
    E2e::TempDir dir;
    const auto r = E2e::Run(
        "numora",
        {"--headless", "--data-dir", dir.Path().string(), "--script", Script("progress-classic-chapter.txt")},
        dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Lines app, game;
    for (int level = 1; level <= 6; ++level) {
        const std::string n = std::to_string(level);
        app.push_back(Loaded("Classic", level));
        // The rating question after level 5, answered "not now" as level 6 has loaded behind it.
        if (level == 6) app.push_back(R"({"name":"rate_us_no","params":{}})");
        // The script solves every level perfectly, with 4 stars in 5 moves, so the streak equals
        // the level number.
        app.push_back(R"({"name":"LevelCompleted_Classic","params":{"Level":)" + n +
                      R"(,"PlayTime":0,"MoveCount":5,"Stars":4,"Streak":)" + n + "}}");
        game.push_back(Progression("Start", 1, level));
        // The same answer goes to both queues, here between the level's start and its completion.
        if (level == 6) game.push_back(R"({"category":"design","id":"rate_us_no"})");
        game.push_back(Progression("Complete", 1, level));
        game.push_back(
            R"({"category":"design","id":"LevelCompleted_Classic","fields":{"chapter":1,"level":)" + n +
            R"(,"playTime":0,"stars":4,"moveCount":5,"streak":)" + n + "}}");
    }
    app.push_back(R"({"name":"ChapterCompleted_Classic","params":{"Chapter":1}})");
    // Finishing the chapter loads the next level at once. One queue calls it level 7, the other
    // chapter 2, level 1.
    app.push_back(Loaded("Classic", 7));
    game.push_back(Progression("Start", 2, 1));
    const fs::path analytics = dir.Path() / "analytics";
    EXPECT_EQ(Untimed(FileLines(analytics / "app.jsonl")), app);
    EXPECT_EQ(Untimed(FileLines(analytics / "game.jsonl")), game);
    EXPECT_EQ(Untimed(FileLines(analytics / "engine.jsonl")),
              (Lines{R"({"name":"appStart","params":{"environment":"production"}})"}));
    EXPECT_EQ(Untimed(FileLines(analytics / "social.jsonl")),
              (Lines{R"({"name":"activateApp","params":{}})"}));
}

TEST(AnalyticsRun, PlayTimesAndEventTimesFollowTheGamesClocks) {
    E2e::TempDir dir;
    // 20 seconds of play before the guided first level is solved; headless, they pass at once.
    const auto script = E2e::WriteScript(dir.Path(), "slow-first-level.txt",
                                         "wait-for LevelScreen\ntap-if PlayButton\nwait 20\n"
                                         "tap Digit2\ntap OperatorAdd\ntap Digit0\nwait 0.5\n"
                                         "tap OperatorSubtract\ntap Digit5\nwait 0.5\n"
                                         "tap OperatorMultiply\ntap Digit3\nwait 0.5\n"
                                         "tap OperatorDivide\ntap Digit1\nwait 0.5\n"
                                         "tap OperatorAdd\ntap Digit4\nwait 1.5\n"
                                         "tap NextPuzzleButton\nwait 0.8\nquit\n");
    // The data directory is a subfolder, apart from the script written beside it.
    const auto r = E2e::Run(
        "numora", {"--headless", "--data-dir", (dir.Path() / "data").string(), "--script", script.string()},
        {.workingDir = dir.Path(), .env = {"NUMORA_NOW=2026-12-25T09:00:00Z"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const fs::path analytics = dir.Path() / "data" / "analytics";
    int completed = 0;
    for (const char* queue : {"app.jsonl", "game.jsonl", "engine.jsonl", "social.jsonl"})
        for (const std::string& line : FileLines(analytics / queue)) {
            const Json json = Json::parse(line);
            // Fifteen characters reach the tens of minutes, so stamps from 09:00 to 09:09 pass.
            // Stamps from the machine's own clock would not.
            EXPECT_EQ(json["time"].get<std::string>().substr(0, 15), "2026-12-25T09:0") << line;
            // Stays -1 for a line that carries no play time under either spelling; such lines are
            // skipped below.
            int playTime = -1;
            if (json.contains("params") && json["params"].contains("PlayTime"))
                playTime = json["params"]["PlayTime"].get<int>();
            if (json.contains("fields") && json["fields"].contains("playTime"))
                playTime = json["fields"]["playTime"].get<int>();
            if (playTime < 0) continue;
            ++completed;
            // The 20 seconds waited are the lower bound. The short waits between the taps add a
            // few more, and 40 leaves room for them.
            EXPECT_GE(playTime, 20) << line;
            EXPECT_LT(playTime, 40) << line;
        }
    // Without this count the range checks would also pass if no completion had been logged.
    EXPECT_EQ(completed, 2) << "the level's completion, to each service";
}

// Mode 1 is the one logged as "Moves". The level is loaded twice with the replay in between.
TEST(AnalyticsRun, AKeyRetryLogsTheReplayThenTheReload) {
    E2e::TempDir dir;
    StoreMode(dir.Path(), 1);
    const auto r = E2e::Run(
        "numora",
        {"--headless", "--data-dir", dir.Path().string(), "--script", Script("analytics-key-replay.txt")},
        dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Untimed(FileLines(dir.Path() / "analytics" / "app.jsonl")),
              (Lines{Loaded("Moves", 1),
                     R"({"name":"LevelReplay_Moves","params":{"Level":1,"ReplayClaimedBy":"Key"}})",
                     Loaded("Moves", 1)}));
    const Lines game = Untimed(FileLines(dir.Path() / "analytics" / "game.jsonl"));
    // The size has to hold before game[1] is read.
    ASSERT_EQ(game.size(), 3u);
    EXPECT_EQ(game[1], R"({"category":"design","id":"Moves_1_1","value":0.0})");
    EXPECT_EQ(E2e::ReadStore(dir.Path())->GetInt("KeyBooster", -1), 2);
}

TEST(AnalyticsRun, AGameThatCannotKeepItsEventsPlaysOnWithoutAnalytics) {
    E2e::TempDir dir;
    // A plain file under this name keeps the game from making its queue folder. The stream is a
    // temporary, so the file is closed before the game starts.
    std::ofstream(dir.Path() / "analytics") << "a file where the folder should be";
    const auto r = E2e::Run(
        "numora",
        {"--headless", "--data-dir", dir.Path().string(), "--script", Script("progress-classic-chapter.txt")},
        dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* line : {"Could not resolve all app analytics dependencies: UnavailableOther",
                             "Game analytics could not start", "Engine services could not start"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    // The level moves from 1 to 2, as in a run with working analytics, so progress does not depend
    // on the queues.
    EXPECT_EQ(E2e::ReadStore(dir.Path())->GetInt("Level", -1), 2) << "the chapter was played";
}

// ---------------------------------------------------------------- uploads

// The game running in the background, its output in a file.
class BackgroundGame {
public:
    BackgroundGame(const fs::path& dataDir, const fs::path& script, const std::string& url,
                   const fs::path& log) {
        const std::string program = std::string(NUMORA_BINARY_DIR) + "/numora";
        std::vector<std::string> args = {program,          "--headless", "--data-dir",
                                         dataDir.string(), "--script",   script.string()};
        std::vector<std::string> env;
        // An inherited address is left out, so the child does not find the variable twice and take
        // the wrong one.
        for (char** e = environ; *e; ++e)
            if (!std::string(*e).starts_with("NUMORA_ANALYTICS_URL=")) env.emplace_back(*e);
        env.push_back("NUMORA_ANALYTICS_URL=" + url);
        // These hold only pointers into args and env. Both lists must be complete before the
        // pointers are taken, since growing them could move the strings, and both must live until
        // the spawn.
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // Appending lets a second game write to the same log without wiping what the first one
        // left.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        // File actions run in the order they were added, so standard output already leads to the
        // log when it is copied to standard error.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // On failure posix_spawn returns an error number and _pid may hold anything, so it is set
        // to -1 for Running and the destructor.
        if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~BackgroundGame() {
        // A failed ASSERT leaves the test early; this keeps the game from outliving it.
        if (_pid > 0) Stop(SIGKILL);
    }
    // Goes by _pid alone: a game that ended by itself still counts as running until Stop collects
    // it.
    bool Running() const { return _pid > 0; }
    // Sends the signal and waits: the exit status, or 128 + the signal that ended it.
    int Stop(int signal) {
        // Call this only while Running is true: with a pid of -1, kill would signal every process
        // it may reach.
        kill(_pid, signal);
        int status = 0;
        waitpid(_pid, &status, 0);
        // Once waited for, the number may be given to another process, so it is forgotten and the
        // destructor sends nothing.
        _pid = -1;
        // A game ended by SIGKILL, signal 9, gives 128 + 9 = 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t _pid = -1;
};

// The lines the server took from a queue, in the order it took them.
Lines Accepted(const std::vector<LocalHttpServer::Request>& requests, const std::string& queue) {
    Lines lines;
    for (const auto& request : requests)
        if (request.status == 200 && request.Header("x-analytics-queue") == queue)
            for (const std::string& line : SplitLines(request.body)) lines.push_back(line);
    return lines;
}

std::size_t Refused(const std::vector<LocalHttpServer::Request>& requests, const std::string& queue) {
    std::size_t count = 0;
    // Adds 1 for a request that was both refused and from this queue, otherwise 0.
    for (const auto& request : requests)
        count += request.status != 200 && request.Header("x-analytics-queue") == queue;
    return count;
}

// Two runs share one data directory and one server. What the first run leaves undelivered has to
// arrive in the second, in order and without repeats, followed by the second run's own start
// event.
TEST(AnalyticsUpload, EveryEventReachesTheServerOnceThoughTheGameIsKilledInBetween) {
    // The first two batches of each queue are refused.
    LocalHttpServer server(
        [](const LocalHttpServer::Request&, std::size_t earlier) { return earlier < 2 ? 503 : 200; });
    E2e::TempDir dir;
    const fs::path analytics = dir.Path() / "data" / "analytics";
    std::string idle;
    for (int i = 0; i < 30; ++i) idle += "wait 3600\n";  // the game keeps running until it is stopped
    // The script has no quit, so the game stays up for the signal that ends it.
    const auto firstLevel = E2e::WriteScript(dir.Path(), "first-level.txt",
                                             "wait-for LevelScreen\ntap-if PlayButton\nwait 0.5\n"
                                             "tap Digit2\ntap OperatorAdd\ntap Digit0\nwait 0.5\n"
                                             "tap OperatorSubtract\ntap Digit5\nwait 0.5\n"
                                             "tap OperatorMultiply\ntap Digit3\nwait 0.5\n"
                                             "tap OperatorDivide\ntap Digit1\nwait 0.5\n"
                                             "tap OperatorAdd\ntap Digit4\nwait 1.5\n"
                                             "tap NextPuzzleButton\nwait 0.8\n" +
                                                 idle);
    const auto idleScript = E2e::WriteScript(dir.Path(), "idle.txt", idle);
    const fs::path log = dir.Path() / "game.log";
    const char* queues[] = {"app", "game", "engine", "social"};

    // First run: level 1 is played; once the app queue's two batches are refused, the game is killed.
    {
        BackgroundGame game(dir.Path() / "data", firstLevel, server.Url(), log);
        ASSERT_TRUE(game.Running());
        // Waiting for both refusals places the kill after failed uploads, while the app queue
        // still has everything to deliver.
        ASSERT_TRUE(server.WaitFor([](const auto& requests) { return Refused(requests, "app") >= 2; }))
            << FileLines(log).size() << " log lines";
        // SIGKILL cannot be caught, so the game has no chance to save anything on its way out;
        // only what it wrote earlier remains.
        EXPECT_EQ(game.Stop(SIGKILL), 128 + SIGKILL);
    }
    // Taken once the game is gone, so this run can add no further request.
    const auto beforeKill = server.Requests();
    std::map<std::string, Lines> expected;
    for (const char* queue : queues) {
        // The expected order is what the server already took, then the older file, then the
        // current one. The other queues may have got batches through before the kill.
        expected[queue] = Accepted(beforeKill, queue);
        for (const char* file : {".older.jsonl", ".jsonl"})
            for (const std::string& line : FileLines(analytics / (std::string(queue) + file)))
                expected[queue].push_back(line);
    }
    // With nothing accepted, the app events compared next can only have come from the disk.
    EXPECT_TRUE(Accepted(beforeKill, "app").empty()) << "nothing of the app queue got through yet";
    EXPECT_EQ(
        Untimed(expected["app"]),
        (Lines{
            Loaded("Classic", 1),
            R"({"name":"LevelCompleted_Classic","params":{"Level":1,"PlayTime":0,"MoveCount":5,"Stars":4,"Streak":1}})",
            Loaded("Classic", 2)}))
        << "what the first run logged is on disk";

    // Second run: what the first left goes first, then this run's own start.
    BackgroundGame game(dir.Path() / "data", idleScript, server.Url(), log);
    ASSERT_TRUE(game.Running());
    // True once the server holds, for every queue, the expected lines and at least one more for
    // the second start.
    const auto delivered = [&](const std::vector<LocalHttpServer::Request>& requests) {
        for (const char* queue : queues)
            if (Accepted(requests, queue).size() < expected[queue].size() + 1) return false;
        return true;
    };
    ASSERT_TRUE(server.WaitFor(delivered)) << FileLines(log).size() << " log lines";
    // Exit code 0 means the game ended by itself on SIGTERM. It is stopped before the queue files
    // are read, so they no longer change.
    EXPECT_EQ(game.Stop(SIGTERM), 0);

    const auto requests = server.Requests();
    // The second run begins at level 2 because the first one had stored level 1 as completed
    // before it was killed.
    const std::map<std::string, std::string> secondStart = {
        {"app", Loaded("Classic", 2)},
        {"game", Progression("Start", 1, 2)},
        {"engine", R"({"name":"appStart","params":{"environment":"production"}})"},
        {"social", R"({"name":"activateApp","params":{}})"}};
    for (const char* queue : queues) {
        SCOPED_TRACE(queue);
        const Lines accepted = Accepted(requests, queue);
        // The wait above accepted more lines than needed; the exact count catches an event sent
        // twice. It also guarantees the last element used below.
        ASSERT_EQ(accepted.size(), expected[queue].size() + 1) << "each event exactly once";
        // Lines are compared with their time stamps, so events from the first run must arrive
        // unchanged and not stamped anew.
        EXPECT_EQ(Lines(accepted.begin(), accepted.end() - 1), expected[queue]);
        EXPECT_EQ(Untimed(accepted.back()), secondStart.at(queue));
        EXPECT_FALSE(fs::exists(analytics / (std::string(queue) + ".older.jsonl")));
        // Delivered events are gone from the disk, so a later run would not send them again. A
        // missing file passes as well as an empty one.
        EXPECT_TRUE(FileLines(analytics / (std::string(queue) + ".jsonl")).empty());
    }
}

}  // namespace
