/*
 * Runs the built numora-levels program as a separate process and checks its exit status, its JSON
 * lines on standard output and its messages on standard error. RunTool turns the arguments into a
 * shell command and returns a ToolRun, whose lines the tests compare as text or parse. Expected
 * answers are literal lines, results of the game's own level builders, or a second run that asks
 * for the same thing another way. The tests expect status 0 for success, 1 when the data read is
 * bad and 2 when the arguments are. Runs share one pair of input and error files, so they must
 * follow one another.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "config/Config.h"
#include "levels/LevelData_Move.h"
#include "levels/LevelSceneDefaults.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace fs = std::filesystem;

namespace {

// A status of -1 means that the command could not be started or did not end by a normal exit. A
// normal exit gives 0 to 255, so -1 can never pass for a status the tests expect.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;

    // The newline that ends the output adds no empty entry, while a blank line in the middle
    // would. Whether the last newline was there at all can only be seen in out itself.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// Inside single quotes the shell takes each character literally except the single quote, so that
// one closes the quotes, adds an escaped quote and opens them again: a'b becomes 'a'\''b'. An
// empty argument becomes '' and still reaches the program as an argument.
std::string Quote(const std::string& arg) {
    std::string quoted(1, '\'');
    for (char c : arg) {
        if (c == '\'')
            quoted.append("'\\''");
        else
            quoted.push_back(c);
    }
    quoted.push_back('\'');
    return quoted;
}

// Binary mode keeps the bytes as they are on disk, which the before and after comparisons of the
// store rely on. A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Owns a fresh directory under the system's temporary path and removes it with all its contents
// when it goes out of scope.
class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "numora-tool-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer it is given, so the string must be
        // writable and path can be taken only after the call.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Scratch() {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // The set sorts the names, so two listings compare equal whatever order the file system
    // returns them in. Only the top level is listed.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(path)) names.insert(e.path().filename().string());
        return names;
    }
    fs::path path;
};

// Runs the built tool as a user would, with standard error kept apart and
// `input` on standard input.
ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    // One directory serves all runs of this test process and is removed when the process exits.
    // Each call overwrites both files, which works because the error text is copied into the
    // result before the call returns.
    static Scratch scratch;
    const fs::path errFile = scratch.path / "stderr";
    const fs::path inFile = scratch.path / "stdin";
    // The stream is a temporary, closed at the end of this statement, so the input is on disk
    // before the shell opens it. An empty input still makes a file, and the tool then meets the
    // end of its input instead of waiting on the test's own.
    std::ofstream(inFile, std::ios::binary | std::ios::trunc) << input;
    std::string command = Quote(NUMORA_BINARY_DIR "/numora-levels");
    for (const auto& a : args) {
        command.push_back(' ');
        command.append(Quote(a));
    }
    command.append(" <");
    command.append(Quote(inFile.string()));
    // popen offers a single pipe, used here for standard output. Sending errors to a file keeps
    // the two apart and also means that the tool cannot block on a full error pipe while this
    // process reads the other one.
    command.append(" 2>");
    command.append(Quote(errFile.string()));
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    // pclose waits for the command to end, so the error file is complete when it is read below. It
    // returns a wait status, not an exit code, hence the unpacking.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = ReadFile(errFile);
    return run;
}

TEST(NumoraLevels, PrintsTheLevelOfEachModeAsTheGameBuildsIt) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    // A solution is a list of steps, each ended by an underscore, and a result can be used in
    // later steps. For target 39: 25 + 2 = 27, 7 + 3 = 10, 100 / 50 = 2, 27 + 10 = 37, 2 + 37 =
    // 39. The last number left is what counts: 3, 4 and 100 do not reach 7 although 3 + 4 is 7,
    // because 100 would remain. The best end there is 100 - 12 = 88, at distance 81. A null line
    // marks a case checked by its fields.
    const Case cases[] = {
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1"},
         R"({"mode":"Moves","chapter":1,"level":1,"difficulty":1,"target":39,"digits":[25,2,7,100,3,50],"solution":"25 + 2_7 + 3_100 / 50_27 + 10_2 + 37_","moveCount":7})"},
        {{"level", "--mode", "Countdown", "--chapter", "1", "--level", "1"},
         R"({"mode":"Countdown","chapter":1,"level":1,"difficulty":1,"target":70,"digits":[25,100,1,2,3,4],"solution":"100 - 25_1 + 2_3 x 3_4 + 75_79 - 9_","time":30.0})"},
        {{"level", "--mode", "Classic", "--chapter", "2", "--level", "6"},
         R"({"mode":"Classic","chapter":2,"level":6,"difficulty":4,"target":201,"digits":[6,25,9,50,100,2],"solution":"6 + 25_100 - 9_50 - 31_2 x 91_19 + 182_"})"},
        {{"level", "--mode", "Classic", "--chapter", "1", "--level", "1"},
         R"({"mode":"Classic","chapter":1,"level":1,"difficulty":1,"target":23,"digits":[6,2,9,4,3,5],"solution":"9 + 6_15 - 5_10 x 4_40 / 2_20 + 3_"})"},
        // Overrides of the configuration.
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "2", "--seed", "1"},
         R"({"mode":"Moves","chapter":1,"level":2,"difficulty":1,"target":63,"digits":[9,4,3,7,2,5],"solution":"9 + 4_3 + 7_10 - 5_13 x 5_65 - 2_","moveCount":8})"},
        {{"level", "--mode", "Classic", "--chapter", "1", "--level", "2", "--generation-array", "1"},
         R"({"mode":"Classic","chapter":1,"level":2,"difficulty":1,"target":63,"digits":[9,10,6,8,12,20],"solution":"9 + 10_8 - 6_12 x 2_20 + 19_24 + 39_"})"},
        {{"level", "--mode=Countdown", "--chapter=1", "--level=4", "--max-difficulty=1", "--seed=73"},
         nullptr},
        {{"solve", "7", "3", "4", "100"},
         R"({"target":7,"digits":[3,4,100],"solution":"3 x 4_100 - 12_","distance":81,"reachable":false})"},
        {{"solve", "39", "25", "2", "7", "100", "3", "50"},
         R"({"target":39,"digits":[25,2,7,100,3,50],"solution":"25 + 2_7 + 3_100 / 50_27 + 10_2 + 37_","distance":0,"reachable":true})"},
        {{"solve", "5", "1", "1"},
         R"({"target":5,"digits":[1,1],"solution":"1 + 1_","distance":3,"reachable":false})"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 0) << c.args[0] << " " << run.err;
        EXPECT_EQ(run.err, "");
        // This has to stop the test on failure, since the first line is indexed right after it.
        ASSERT_EQ(run.Lines().size(), 1u) << run.out;
        if (c.line) {
            EXPECT_EQ(run.Lines()[0], c.line);
        } else {
            // The one case without a literal line, which is also the one in this table that writes
            // its options as --name=value.
            auto json = nlohmann::json::parse(run.Lines()[0]);
            EXPECT_EQ(json["difficulty"], 1);
            EXPECT_EQ(json["time"], 40.0);
            EXPECT_LE(json["target"].get<int>(), 100);
        }
    }
}

TEST(NumoraLevels, ASetIsEveryLevelOfTheChaptersInOrderAndMatchesTheBuilders) {
    // The second number of --until limits each chapter, not just the last one: 4,3 asks for levels
    // 1 to 3 of chapters 1 to 4, which makes 12 lines. Full chapters of six before the last would
    // make 21.
    const ToolRun run = RunTool({"set", "--mode", "Moves", "--until", "4,3", "--max-difficulty", "6"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 12u);

    Platform::ScopedPlayerPrefs prefs;
    // The builders must see the same limit that the tool got as --max-difficulty, and it has to be
    // set before they build, or the two sides would differ in difficulty.
    Platform::PlayerPrefs::SetInt("MaxDifficulty", 6);
    auto builders = Game::Behaviours::LevelSceneDefaults::Builders();
    auto expected = builders.at(Game::Behaviours::GameMode::Moves)->Editor_GenarateLevelSetUntil(11, {4, 3});
    for (size_t i = 0; i < lines.size(); ++i) {
        auto json = nlohmann::json::parse(lines[i]);
        // The index runs through three levels a chapter. Index 7 gives 7 / 3 + 1 = 3 and 7 % 3 + 1
        // = 2, chapter 3 level 2, which is the level requested on its own at the end of this test.
        EXPECT_EQ(json["chapter"], static_cast<int>(i / 3 + 1));
        EXPECT_EQ(json["level"], static_cast<int>(i % 3 + 1));
        EXPECT_EQ(json["difficulty"], static_cast<int>(i % 3 + 1));
        EXPECT_EQ(json["target"], expected[i]->TargetNumber);
        EXPECT_EQ(json["digits"].get<std::vector<int>>(), expected[i]->Digits);
        EXPECT_EQ(json["solution"], expected[i]->Solution);
        EXPECT_EQ(json["moveCount"],
                  std::dynamic_pointer_cast<Game::Models::LevelData_Move>(expected[i])->MoveCount);
    }
    // A single level is the same line as in the set.
    EXPECT_EQ(RunTool({"level", "--mode", "Moves", "--chapter", "3", "--level", "2", "--max-difficulty", "6"})
                  .Lines(),
              std::vector<std::string>{lines[7]});
}

TEST(NumoraLevels, ReadsTheGameStoreOfADataDirectoryWithoutTouchingIt) {
    Scratch data;
    {
        // The store variable lives in an inner block, so it is gone before the names and bytes are
        // recorded below and the test's own writing does not show up as a change.
        auto store = Platform::SqlitePreferenceStore::OpenInDirectory(data.path);
        store->SetInt("SeedNormal", 11);
        store->SetInt("MaxDifficulty", 6);
    }
    const fs::path file = data.path / "prefs.sqlite3";
    // The names would reveal an extra file beside the database, such as a journal that SQLite
    // creates, and the bytes a change inside it. Both are compared again after two runs of the
    // tool.
    const auto names = data.Names();
    const std::string bytes = ReadFile(file);

    ToolRun run = RunTool(
        {"level", "--mode", "Classic", "--chapter", "1", "--level", "6", "--data-dir", data.path.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    auto json = nlohmann::json::parse(run.Lines().at(0));
    // Difficulty 6 can only come from the stored limit: without one, level 6 of Classic is
    // difficulty 4, as the literal case for chapter 2 shows. The target is then compared with a
    // run that gets 11 and 6 on the command line, which covers the stored seed too.
    EXPECT_EQ(json["difficulty"], 6);
    EXPECT_EQ(json["target"],
              nlohmann::json::parse(RunTool({"level", "--mode", "Classic", "--chapter", "1", "--level", "6",
                                             "--seed", "11", "--max-difficulty", "6"})
                                        .Lines()
                                        .at(0))["target"]);
    // The command line wins over the stored value.
    run = RunTool({"level", "--mode", "Classic", "--chapter", "1", "--level", "6", "--data-dir",
                   data.path.string(), "--max-difficulty", "4"});
    EXPECT_EQ(nlohmann::json::parse(run.Lines().at(0))["difficulty"], 4);

    EXPECT_EQ(data.Names(), names);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file twice, as
    // EXPECT_EQ would.
    EXPECT_TRUE(ReadFile(file) == bytes);

    // A directory without a store gives the code defaults and stays empty.
    Scratch empty;
    run = RunTool(
        {"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--data-dir", empty.path.string()});
    // 39 is the target that the first test expects for this level with no data directory at all.
    EXPECT_EQ(nlohmann::json::parse(run.Lines().at(0))["target"], 39);
    EXPECT_TRUE(empty.Names().empty());
}

TEST(NumoraLevels, AnUnreadableStoreIsAFailureThatLeavesTheFileAlone) {
    Scratch data;
    const fs::path file = data.path / "prefs.sqlite3";
    // One byte repeated 4096 times lacks the header that a SQLite database starts with, so the
    // file exists and can be read but cannot be opened as a store.
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x3c');
    const ToolRun run = RunTool(
        {"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--data-dir", data.path.string()});
    // The arguments are fine and the data is not, hence 1 and not 2. Empty output matters as much:
    // the tool must not fall back to the defaults and print a level that the user's settings would
    // not give.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("prefs.sqlite3"), std::string::npos) << run.err;
    // The exact set of names rules out a replacement, a backup or a side file, and the bytes below
    // rule out a repair in place.
    EXPECT_EQ(data.Names(), std::set<std::string>{"prefs.sqlite3"});
    EXPECT_EQ(ReadFile(file), std::string(4096, '\x3c'));
}

TEST(NumoraLevels, BadArgumentsNameTheProblemAndShowTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    // Each problem is a fragment that must occur in the first line of the error output, so an
    // entry may give just the start of a message. Several entries sit one step outside a range:
    // level 7, chapter 89478486, and the values just past either end of a signed 32-bit number.
    // Others give an option to a command that does not take it, such as --until with level.
    const Case cases[] = {
        {{}, "no command"},
        {{"play"}, "unknown command \"play\""},
        {{"level", "--chapter", "1", "--level", "1"}, "needs --mode"},
        {{"level", "--mode", "Moves", "--level", "1"}, "needs --chapter"},
        {{"level", "--mode", "Moves", "--chapter", "1"}, "needs --level"},
        {{"level", "--mode", "Arcade", "--chapter", "1", "--level", "1"}, "--mode must be"},
        {{"level", "--mode", "moves", "--chapter", "1", "--level", "1"}, "--mode must be"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "7"},
         "--level must be a level from 1 to 6"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "0"}, "--level must be"},
        {{"level", "--mode", "Moves", "--chapter", "0", "--level", "1"}, "--chapter must be"},
        {{"level", "--mode", "Moves", "--chapter", "one", "--level", "1"}, "--chapter needs a whole number"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--seed", "1.5"},
         "--seed needs a whole"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--seed", "99999999999"},
         "--seed needs a whole"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--generation-array", "2"},
         "--generation-array must be 0 or 1"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--seed"}, "--seed needs a value"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--seed", "1", "--seed", "2"},
         "--seed is given twice"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--until", "1,1"},
         "unknown option --until"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--colour"},
         "unknown option --colour"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "extra"},
         "unexpected argument \"extra\""},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--data-dir", "/no/such/dir"},
         "--data-dir /no/such/dir is not a directory"},
        {{"set", "--mode", "Moves"}, "needs --until"},
        {{"set", "--mode", "Moves", "--until", "3"}, "--until needs C,L"},
        {{"set", "--mode", "Moves", "--until", "0,3"}, "--until must be a chapter"},
        {{"set", "--mode", "Moves", "--until", "3,7"}, "--until must be a level"},
        {{"set", "--mode", "Moves", "--until", "3,6", "--level", "1"}, "unknown option --level"},
        {{"solve"}, "solve needs a TARGET"},
        {{"solve", "7"}, "solve takes 1 to 6 numbers"},
        {{"solve", "7", "1", "2", "3", "4", "5", "6", "7"}, "solve takes 1 to 6 numbers"},
        {{"solve", "seven", "1"}, "TARGET needs a whole number"},
        {{"solve", "7", "1", "x"}, "N needs a whole number"},
        {{"solve", "7", "1", "--seed", "3"}, "unknown option --seed"},
        // Numbers the game cannot use.
        {{"level", "--mode", "Classic", "--chapter", "2147483647", "--level", "1"},
         "--chapter must be a chapter from 1 to 89478485, not 2147483647"},
        {{"set", "--mode", "Classic", "--until", "89478486,1"},
         "--until must be a chapter from 1 to 89478485"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--max-difficulty", "2147483648"},
         "--max-difficulty must be from -2147483648 to 2147483647, not 2147483648"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--max-difficulty", "-2147483649"},
         "--max-difficulty must be from -2147483648 to 2147483647, not -2147483649"},
        {{"level", "--mode", "Moves", "--chapter", "1", "--level", "1", "--max-difficulty", "4.5"},
         "--max-difficulty needs a whole number"},
        {{"solve", "0", "1"}, "TARGET must be from 1 to 2147483647, not 0"},
        {{"solve", "2147483648", "1"}, "TARGET must be from 1 to 2147483647, not 2147483648"},
        {{"solve", "99999999999999999999", "1"}, "TARGET must be from 1 to 2147483647"},
        {{"solve", "7", "3", "0"}, "N must be from 1 to 2147483647, not 0"},
        {{"solve", "7", "3", "-1"}, "N must be from 1 to 2147483647, not -1"},
        {{"solve", "7", "3", "2147483648"}, "N must be from 1 to 2147483647, not 2147483648"},
        {{"solve", "-", "3"}, "solve - takes no numbers"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 2) << c.problem;
        // Nothing may reach standard output on a usage error, so a program reading the JSON lines
        // never receives help text in their place.
        EXPECT_EQ(run.out, "") << c.problem;
        // The problem has to come first, before the usage text, so the search for it below is
        // confined to this line. If there is no newline, find returns npos and substr takes the
        // whole text.
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        EXPECT_TRUE(firstLine.starts_with("numora-levels: ")) << firstLine;
        EXPECT_NE(firstLine.find(c.problem), std::string::npos) << firstLine;
        EXPECT_NE(run.err.find("usage: numora-levels level"), std::string::npos) << c.problem;
    }
}

TEST(NumoraLevels, ACodeStandsForTheModeChapterAndLevel) {
    // The mode in a code is accepted in any of these spellings, while the --mode option is strict:
    // the table of bad arguments above expects "moves" to be refused.
    const std::pair<const char*, std::vector<std::string>> same[] = {
        {"Moves-3-2", {"--mode", "Moves", "--chapter", "3", "--level", "2"}},
        {"countdown-2-4", {"--mode", "Countdown", "--chapter", "2", "--level", "4"}},
        {"CLASSIC-1-1", {"--mode", "Classic", "--chapter", "1", "--level", "1"}},
    };
    for (const auto& [code, options] : same) {
        std::vector<std::string> longForm{"level"};
        longForm.insert(longForm.end(), options.begin(), options.end());
        const ToolRun byCode = RunTool({"level", "--code", code, "--seed", "5"});
        longForm.insert(longForm.end(), {"--seed", "5"});
        // This check carries the next one: two runs that both failed would print nothing and
        // compare as equal.
        EXPECT_EQ(byCode.status, 0) << code << " " << byCode.err;
        EXPECT_EQ(byCode.out, RunTool(longForm).out) << code;
    }
    // A code already holds the mode, chapter and level, so giving --mode beside it is refused even
    // when both name the same mode. The set command has no such option.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"level", "--code", "Zen-3-2"}, "--code Zen-3-2: the mode must be"},
        {{"level", "--code", "Moves-0-2"}, "the chapter must be from 1 to 89478485"},
        {{"level", "--code", "Moves-3-7"}, "the level must be from 1 to 6"},
        {{"level", "--code", "Moves-3"}, "MODE-CHAPTER-LEVEL"},
        {{"level", "--code", "Moves-3-2", "--mode", "Moves"}, "--code and --mode cannot be given together"},
        {{"set", "--code", "Moves-3-2", "--until", "1,1"}, "unknown option --code"},
    };
    for (const auto& [args, problem] : bad) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 2) << problem;
        EXPECT_EQ(run.out, "") << problem;
        EXPECT_NE(run.err.find(problem), std::string::npos) << run.err;
    }
}

TEST(NumoraLevels, TheLastChapterTheGameCanCountIsBuilt) {
    // This is the highest chapter the argument check lets through; 89478486 is refused in the
    // table of bad arguments. Accepting a number is not enough, so the level has to be built and
    // its chapter printed unchanged.
    const ToolRun run = RunTool({"level", "--mode", "Moves", "--chapter", "89478485", "--level", "6"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The message is cut to 1000 characters in case the output is far longer than the expected
    // line.
    ASSERT_EQ(run.Lines().size(), 1u) << run.out.substr(0, 1000);
    EXPECT_EQ(nlohmann::json::parse(run.Lines()[0])["chapter"], 89478485);
}

TEST(NumoraLevels, SolveReadsOneBoardALineAndReportsBadLinesByNumber) {
    const std::vector<std::vector<std::string>> boards = {
        {"39", "25", "2", "7", "100", "3", "50"}, {"7", "3", "4", "100"}, {"5", "1", "1"}};
    // The expected lines come from runs with one board each, so the line mode is held to exactly
    // the same output as the argument mode.
    std::vector<std::string> expected;
    for (const auto& board : boards) {
        std::vector<std::string> args = {"solve"};
        args.insert(args.end(), board.begin(), board.end());
        expected.push_back(RunTool(args).Lines().at(0));
    }

    // Leading and trailing blanks and a tab between numbers are accepted. The empty third line
    // gives neither an answer nor an error, so four lines of input yield three answers.
    ToolRun run = RunTool({"solve", "-"}, "39 25 2 7 100 3 50\n  7\t3 4 100  \n\n5 1 1\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.Lines(), expected);

    run = RunTool({"solve", "-"}, "39 25 2 7 100 3 50\n7 3 x\n2147483648 1\n   \n7\n5 1 1");
    EXPECT_EQ(run.status, 1);
    // An error takes the place of the answer in the output, which keeps the results in input
    // order. The same problem also goes to standard error, where it is checked below.
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{
                               expected[0],
                               R"({"line":2,"error":"N needs a whole number, not \"x\""})",
                               R"({"line":3,"error":"TARGET must be from 1 to 2147483647, not 2147483648"})",
                               R"({"line":5,"error":"solve takes 1 to 6 numbers after the target"})",
                               expected[2],
                           }));
    EXPECT_EQ(run.err,
              "numora-levels: line 2: N needs a whole number, not \"x\"\n"
              "numora-levels: line 3: TARGET must be from 1 to 2147483647, not 2147483648\n"
              "numora-levels: line 5: solve takes 1 to 6 numbers after the target\n");

    // Thousands of boards in one process.
    std::string many;
    for (int i = 0; i < 2000; ++i) many += std::to_string(20 + i % 480) + " 25 2 7 100 3 50\n";
    run = RunTool({"solve", "-"}, many);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.Lines().size(), 2000u);
    EXPECT_EQ(run.Lines()[19], expected[0]);
}

TEST(NumoraLevels, AnyMaxDifficultyTheConfigurationHoldsPlaysAsTheGameReadsIt) {
    struct Case {
        const char* maxDifficulty;
        std::vector<int> difficulties;  // levels 1 to 6
    };
    // The limits cover both ends of the 32-bit range and the values around 1 and 6. A limit of 1
    // or less leaves all six levels at difficulty 1, 5 gives 1, 1, 2, 3, 4, 5, and from 6 up the
    // difficulty equals the level number.
    const Case cases[] = {
        {"-2147483648", {1, 1, 1, 1, 1, 1}}, {"-3", {1, 1, 1, 1, 1, 1}},         {"0", {1, 1, 1, 1, 1, 1}},
        {"1", {1, 1, 1, 1, 1, 1}},           {"5", {1, 1, 2, 3, 4, 5}},          {"6", {1, 2, 3, 4, 5, 6}},
        {"9", {1, 2, 3, 4, 5, 6}},           {"2147483647", {1, 2, 3, 4, 5, 6}},
    };
    const std::vector<std::string> full =
        RunTool({"set", "--mode", "Classic", "--until", "2,6", "--max-difficulty", "6"}).Lines();
    ASSERT_EQ(full.size(), 12u);
    for (const auto& c : cases) {
        const ToolRun run =
            RunTool({"set", "--mode", "Classic", "--until", "2,6", "--max-difficulty", c.maxDifficulty});
        EXPECT_EQ(run.status, 0) << c.maxDifficulty << ": " << run.err;
        const auto lines = run.Lines();
        ASSERT_EQ(lines.size(), 12u) << c.maxDifficulty;
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto json = nlohmann::json::parse(lines[i]);
            EXPECT_EQ(json["difficulty"], c.difficulties[i % 6]) << c.maxDifficulty << " line " << i;
            // Beyond 6 the levels are those of 6 itself.
            if (c.difficulties == std::vector<int>{1, 2, 3, 4, 5, 6}) {
                // Whole lines are compared, so a limit of 9 may not change the target, digits or
                // solution either, even though the difficulty alone would look right.
                EXPECT_EQ(lines[i], full[i]) << c.maxDifficulty;
            }
        }
    }
}

TEST(NumoraLevels, SolvePosesAnyBoardOfWholeNumbersThatFitIn32Bits) {
    struct Case {
        std::vector<std::string> board;
        const char* line;
    };
    // The distance is the gap between the target and the last result. In the first case 1 + 2 = 3,
    // 3 x 4 = 12, 5 x 6 = 30, 3 x 12 = 36 and 30 x 36 = 1080, so it is 999999 - 1080 = 998919. A
    // board of one number equal to its target is solved with no steps, which gives an empty
    // solution at distance 0.
    const Case cases[] = {
        // A full search: nothing reaches the target.
        {{"999999", "1", "2", "3", "4", "5", "6"},
         R"({"target":999999,"digits":[1,2,3,4,5,6],"solution":"1 + 2_3 x 4_5 x 6_3 x 12_30 x 36_","distance":998919,"reachable":false})"},
        {{"2147483647", "1", "2", "3", "4", "5", "6"},
         R"({"target":2147483647,"digits":[1,2,3,4,5,6],"solution":"1 + 2_3 x 4_5 x 6_3 x 12_30 x 36_","distance":2147482567,"reachable":false})"},
        // The edges of the range.
        {{"2147483647", "2147483646", "1"},
         R"({"target":2147483647,"digits":[2147483646,1],"solution":"2147483646 + 1_","distance":0,"reachable":true})"},
        {{"2147483647", "2147483647"},
         R"({"target":2147483647,"digits":[2147483647],"solution":"","distance":0,"reachable":true})"},
        {{"1", "1"}, R"({"target":1,"digits":[1],"solution":"","distance":0,"reachable":true})"},
        // A sum or product past 2147483647 is not a move: wrapped, 2147483647 x 2
        // would be -2, at distance 3.
        {{"1", "2147483647", "2"},
         R"({"target":1,"digits":[2147483647,2],"solution":"2147483647 - 2_","distance":2147483644,"reachable":false})"},
        // Wrapped, 65537 x 65537 would be 131073 exactly.
        {{"131073", "65537", "65537"},
         R"({"target":131073,"digits":[65537,65537],"solution":"65537 + 65537_","distance":1,"reachable":false})"},
    };
    std::string lines;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        std::vector<std::string> args = {"solve"};
        args.insert(args.end(), c.board.begin(), c.board.end());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << c.board[0] << " " << run.err;
        EXPECT_EQ(run.Lines(), std::vector<std::string>{c.line});
        // Each board is also collected as a line of text, with a blank left after its last number,
        // so that one run over all of them can be checked against the same literals.
        for (const auto& word : c.board) lines += word + " ";
        lines += "\n";
        expected.push_back(c.line);
    }
    // The same boards one a line.
    const ToolRun run = RunTool({"solve", "-"}, lines);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Lines(), expected);
}

TEST(NumoraLevels, SolveLinesAreBoundedAndALongerOneIsABadLine) {
    const std::string board = "39 25 2 7 100 3 50";
    const std::string answer = RunTool({"solve", "39", "25", "2", "7", "100", "3", "50"}).Lines().at(0);
    // 4096 bytes is a line; 4097 is not, whatever it holds; the last has no newline.
    const std::string longest = board + std::string(4096 - board.size(), ' ');
    const std::string input = longest + "\n" + longest + " \n" + std::string(3 << 20, '\0') + "\n" + board +
                              "\n7 3 \xff\n" + std::string(1 << 20, '7');
    const ToolRun run = RunTool({"solve", "-"}, input);
    EXPECT_EQ(run.status, 1);
    const std::string tooLong = "a line holds at most 4096 bytes";
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{
                               answer, R"({"line":2,"error":")" + tooLong + R"("})",
                               R"({"line":3,"error":")" + tooLong + R"("})", answer,
                               // A byte that is not UTF-8 is shown as U+FFFD.
                               "{\"line\":5,\"error\":\"N needs a whole number, not \\\"\xef\xbf\xbd\\\"\"}",
                               R"({"line":6,"error":")" + tooLong + R"("})"}));
    // Standard error repeats the odd byte as it was given, while the JSON line above carries a
    // replacement, since JSON text has to be valid UTF-8.
    EXPECT_EQ(run.err,
              "numora-levels: line 2: " + tooLong + "\nnumora-levels: line 3: " + tooLong +
                  "\nnumora-levels: line 5: N needs a whole number, not \"\xff\"\nnumora-levels: line 6: " +
                  tooLong + "\n");
}

TEST(NumoraLevels, HelpPrintsTheUsage) {
    // Help also wins after a command whose required options are absent: level --help prints the
    // usage where level without --mode would be an error.
    for (const auto& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"level", "--help"}}) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0);
        // Asked for, the usage goes to standard output with status 0; after a bad argument the
        // same opening appears on standard error with status 2.
        EXPECT_TRUE(run.out.starts_with("usage: numora-levels level --mode MODE --chapter C --level L"));
        EXPECT_NE(run.out.find("numora-levels solve -\n"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

TEST(NumoraLevels, DifficultyLinesReachStandardErrorOnlyWhenAsked) {
    const std::vector<std::string> args = {"level", "--mode", "Classic", "--chapter", "1", "--level", "3"};
    ToolRun quiet = RunTool(args);
    EXPECT_EQ(quiet.err, "");
    std::vector<std::string> verboseArgs = args;
    verboseArgs.push_back("--verbose");
    ToolRun verbose = RunTool(verboseArgs);
    EXPECT_EQ(verbose.status, 0);
    // No limit is given here, so the 4 in this message is the one the tool uses by default.
    EXPECT_NE(verbose.err.find("Difficulty: 2, MaxDifficulty: 4, Source: StaticValue"), std::string::npos)
        << verbose.err;
    // The extra lines must stay out of standard output, where the JSON has to be identical with
    // and without --verbose.
    EXPECT_EQ(verbose.out, quiet.out);
}

}  // namespace
