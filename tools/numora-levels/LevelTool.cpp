/*
 * Turns a command line into JSON lines, either built levels or solved boards. Run parses the
 * arguments into Options and hands them to RunLevels or RunSolve; both throw UsageError for bad
 * input, which Run turns into a message and a status. RunLevels puts a store in place before it
 * looks up the seed and builds anything. RunSolve takes one board from the arguments or, for "-",
 * a board from each input line, where a bad line does not stop the rest.
 */
#include "LevelTool.h"

#include "CheckedSolver.h"
#include "LevelToolHelp.h"

#include <charconv>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "config/Config.h"
#include "levels/LevelCode.h"
#include "levels/LevelData_Move.h"
#include "levels/LevelData_Time.h"
#include "levels/LevelSceneDefaults.h"
#include "platform/log/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace fs = std::filesystem;
using Game::Behaviours::GameMode;
using Game::Models::Config;
using nlohmann::ordered_json;

namespace {

constexpr int kLastChapter = Config::LastChapter;
constexpr size_t kMostNumbers = 6;
// solve - reads lines of at most this many bytes; a board needs well under 100.
constexpr size_t kLongestLine = 4096;
// Changing either bound stops the build here, a reminder that the manual page states the same
// numbers.
static_assert(kLastChapter == 89478485 && kLongestLine == 4096, "numora-levels.6 names these bounds");

// A bad command line: the message names the problem.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole text must be the number: "12x", " 12" and "+12" are refused, "-12" is accepted. A
// number too large for int gets the same message as text that is no number.
int ParseInt(const std::string& option, const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw UsageError(option + " needs a whole number, not \"" + text + "\"");
    return value;
}

// A whole number from first to last; a longer run of digits names the range too.
int ParseInRange(const std::string& option, const std::string& text, int first, int last) {
    long long value = 0;
    // For digits too long even for long long, from_chars still moves end past them, so the end
    // test tells "99999999999999999999" (out of range) from the same digits followed by "x" (not a
    // number).
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw UsageError(option + " needs a whole number, not \"" + text + "\"");
    // After an overflow value is still 0, which may lie within the range, so ec has to be tested
    // as well.
    if (ec != std::errc() || value < first || value > last)
        throw UsageError(option + " must be from " + std::to_string(first) + " to " + std::to_string(last) +
                         ", not " + text);
    return static_cast<int>(value);
}

int ParseLevel(const std::string& option, const std::string& text) {
    int level = ParseInt(option, text);
    if (level < 1 || level > Config::ChapterLevelCount)
        throw UsageError(option + " must be a level from 1 to " + std::to_string(Config::ChapterLevelCount) +
                         ", not " + text);
    return level;
}

int ParseChapter(const std::string& option, const std::string& text) {
    int chapter = ParseInt(option, text);
    if (chapter < 1 || chapter > kLastChapter)
        throw UsageError(option + " must be a chapter from 1 to " + std::to_string(kLastChapter) + ", not " +
                         text);
    return chapter;
}

// The parsed command line. Keys of values keep their leading dashes, as in "--seed"; --verbose has
// its own flag and is never in the map.
struct Options {
    std::string command;
    std::map<std::string, std::string> values;
    bool verbose = false;
    std::vector<std::string> positional;

    std::optional<std::string> Get(const std::string& name) const {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // For options a command cannot do without; the message names both the command and the option.
    std::string Required(const std::string& name) const {
        auto value = Get(name);
        if (!value) throw UsageError(command + " needs " + name);
        return *value;
    }
};

// Checks the shape of the command line only: which options the command knows, and that each has
// one value. What a value means is checked later, by the code that uses it.
Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    if (args.empty()) throw UsageError("no command given");
    options.command = args[0];
    if (options.command != "level" && options.command != "set" && options.command != "solve")
        throw UsageError("unknown command \"" + options.command + "\"");

    // Each command accepts just its own options, so --until with level is an error and not
    // silently ignored. solve is left with --verbose alone.
    std::vector<std::string> allowed = {"--verbose"};
    if (options.command == "level")
        allowed.insert(allowed.end(), {"--mode", "--chapter", "--level", "--code"});
    if (options.command == "set") allowed.insert(allowed.end(), {"--mode", "--until"});
    if (options.command != "solve")
        allowed.insert(allowed.end(), {"--seed", "--max-difficulty", "--generation-array", "--data-dir"});

    for (size_t i = 1; i < args.size(); ++i) {
        std::string arg = args[i];
        // A single dash does not make an option, so "-" and "-5" count as positional words; solve
        // reads the first as standard input and refuses the second as out of range.
        if (!arg.starts_with("--")) {
            if (options.command != "solve") throw UsageError("unexpected argument \"" + arg + "\"");
            options.positional.push_back(arg);
            continue;
        }
        std::optional<std::string> inlineValue;
        // Splits at the first '=', so "--data-dir=a=b" gives the value "a=b". "--seed=" gives an
        // empty value, which the number parser refuses later.
        if (auto eq = arg.find('='); eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (std::find(allowed.begin(), allowed.end(), arg) == allowed.end())
            throw UsageError("unknown option " + arg + " for " + options.command);
        if (arg == "--verbose") {
            if (inlineValue) throw UsageError("--verbose takes no value");
            options.verbose = true;
            continue;
        }
        if (options.values.contains(arg)) throw UsageError(arg + " is given twice");
        if (inlineValue) {
            options.values[arg] = *inlineValue;
        } else {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            // The next word is taken whatever it looks like, which lets "--seed -5" work.
            // Advancing i keeps the value from being read again as an argument.
            options.values[arg] = args[++i];
        }
    }
    return options;
}

// Builds the JSON object for one level. ordered_json keeps insertion order, so the order of these
// assignments is the order of the fields in the output.
ordered_json LevelLine(GameMode mode, int chapter, int level, int difficulty,
                       const Game::Behaviours::LevelData& data) {
    ordered_json line;
    line["mode"] = ToString(mode);
    line["chapter"] = chapter;
    line["level"] = level;
    line["difficulty"] = difficulty;
    line["target"] = data.TargetNumber;
    line["digits"] = data.Digits;
    line["solution"] = data.Solution;
    // The data's actual type decides on the extra field: moveCount or time appears only for levels
    // that carry it.
    if (auto* move = dynamic_cast<const Game::Models::LevelData_Move*>(&data))
        line["moveCount"] = move->MoveCount;
    if (auto* timed = dynamic_cast<const Game::Models::LevelData_Time*>(&data)) line["time"] = timed->Time;
    return line;
}

// The store the levels are built from: the game's entries copied into memory
// (or none), with the command line's values on top. The game's file is only read.
std::shared_ptr<Platform::PreferenceStore> ConfigurationStore(const Options& options) {
    std::shared_ptr<Platform::MemoryPreferenceStore> store;
    if (auto dir = options.Get("--data-dir")) {
        // With an error code is_directory reports trouble as false and does not throw, so an
        // unreadable path ends in the same usage message.
        std::error_code ec;
        if (dir->empty() || !fs::is_directory(*dir, ec))
            throw UsageError("--data-dir " + *dir + " is not a directory");
        store = Platform::SqlitePreferenceStore::ReadSnapshot(fs::path(*dir) /
                                                              Platform::SqlitePreferenceStore::FileName);
    } else {
        store = std::make_shared<Platform::MemoryPreferenceStore>();
    }
    // Set after the snapshot is loaded, so the command line wins over a value saved by the game.
    if (auto d = options.Get("--max-difficulty"))
        store->SetInt("MaxDifficulty", ParseInRange("--max-difficulty", *d, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
    if (auto g = options.Get("--generation-array")) {
        int pool = ParseInt("--generation-array", *g);
        if (pool != 0 && pool != 1) throw UsageError("--generation-array must be 0 or 1, not " + *g);
        store->SetInt("GenerationArray", pool);
    }
    return store;
}

// level --code: the code stands for the three long options.
Game::Behaviours::LevelCode CodeOption(const Options& options, const std::string& text) {
    // Refuses a mix even when the values agree, so there is never a question of which one counts.
    for (const char* option : {"--mode", "--chapter", "--level"})
        if (options.Get(option))
            throw UsageError(std::string("--code and ") + option + " cannot be given together");
    Game::Behaviours::LevelCodeParse parse = Game::Behaviours::ParseLevelCode(text);
    if (!parse.Code) throw UsageError("--code " + text + ": " + parse.Error);
    return *parse.Code;
}

// Handles both level and set, reducing them to one range of chapters and levels. Every usage error
// is thrown before the first level is printed, so bad arguments leave standard output empty.
int RunLevels(const Options& options, std::ostream& out) {
    const std::optional<std::string> codeText = options.Get("--code");
    const std::optional<Game::Behaviours::LevelCode> code =
        codeText ? std::optional(CodeOption(options, *codeText)) : std::nullopt;
    // A mode taken from a code goes through its name and the same parse as --mode, so both routes
    // share the check below.
    const std::string modeName = code ? ToString(code->Mode) : options.Required("--mode");
    auto mode = Game::Behaviours::ParseGameMode(modeName);
    if (!mode) throw UsageError("--mode must be Classic, Moves or Countdown, not \"" + modeName + "\"");

    int lastChapter = 0, lastLevel = 0, firstChapter = 1, firstLevel = 1;
    if (code) {
        firstChapter = lastChapter = code->Chapter;
        firstLevel = lastLevel = code->Level;
    } else if (options.command == "level") {
        firstChapter = lastChapter = ParseChapter("--chapter", options.Required("--chapter"));
        firstLevel = lastLevel = ParseLevel("--level", options.Required("--level"));
    } else {
        const std::string until = options.Required("--until");
        // "3,5" gives chapter 3 and level 5. Only the first comma splits, so "3,5,7" leaves "5,7"
        // as the level, which is refused.
        const size_t comma = until.find(',');
        if (comma == std::string::npos) throw UsageError("--until needs C,L, not \"" + until + "\"");
        lastChapter = ParseChapter("--until", until.substr(0, comma));
        lastLevel = ParseLevel("--until", until.substr(comma + 1));
    }
    std::optional<int> seedOption;
    if (auto s = options.Get("--seed")) seedOption = ParseInt("--seed", *s);

    // Must come before the seed lookup and the builders and stay in scope until the last level is
    // built, as the levels are built from this store.
    Platform::ScopedPlayerPrefs prefs(ConfigurationStore(options));
    // Tests whether a seed was given, not its value, so --seed 0 is honoured.
    const int seed = seedOption ? *seedOption : Config::GetSeed(*mode);
    // Kept in a local because builder below is a reference to something it holds.
    auto builders = Game::Behaviours::LevelSceneDefaults::Builders();
    auto& builder = *builders.at(*mode);
    // Both ends are far below INT_MAX, so the counters cannot overflow.
    for (int chapter = firstChapter; chapter <= lastChapter; ++chapter) {
        for (int level = firstLevel; level <= lastLevel; ++level) {
            auto data = builder.Build(chapter, level, seed);
            const int difficulty = builder.GetDifficulty(level, GameMode::Classic);
            out << LevelLine(*mode, chapter, level, difficulty, *data).dump() << '\n';
        }
        out.flush();
    }
    return 0;
}

// One board: a target and 1 to 6 numbers, each from 1 to INT_MAX.
struct Board {
    int target = 0;
    std::vector<int> numbers;
};

// The first word is the target, the rest are the numbers. Words are parsed before they are
// counted, so a malformed word is reported ahead of a wrong count.
Board ParseBoard(const std::vector<std::string>& words) {
    if (words.empty()) throw UsageError("solve needs a TARGET and 1 to 6 numbers");
    Board board;
    constexpr int kLargest = std::numeric_limits<int>::max();
    board.target = ParseInRange("TARGET", words[0], 1, kLargest);
    for (size_t i = 1; i < words.size(); ++i)
        board.numbers.push_back(ParseInRange("N", words[i], 1, kLargest));
    // The search grows steeply with more numbers; a board holds six.
    if (board.numbers.empty() || board.numbers.size() > kMostNumbers)
        throw UsageError("solve takes 1 to 6 numbers after the target");
    return board;
}

// Expects a board from ParseBoard, whose limits are the ones Solve insists on.
ordered_json SolveLine(const Board& board) {
    const auto best = LevelToolSolver::Solve(board.target, board.numbers);
    ordered_json line;
    line["target"] = board.target;
    line["digits"] = board.numbers;
    line["solution"] = best.solution;
    line["distance"] = best.distance;
    line["reachable"] = best.reachable;
    return line;
}

// One line of in, without its newline, into text; a line longer than
// kLongestLine is read to its end but not kept. False at the end of the input.
bool ReadLine(std::istream& in, std::string& text, bool& tooLong) {
    text.clear();
    tooLong = false;
    std::streambuf& buffer = *in.rdbuf();
    // any is false only before the first byte, so an end of input there means no more lines. A
    // last line without a newline still returns true, and the next call returns false; an empty
    // line returns true with empty text.
    for (bool any = false;; any = true) {
        // Kept as int so that the end marker stays distinct from every byte value.
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof()) return any;
        if (c == '\n') return true;
        // A line of exactly 4096 bytes passes; the next byte sets tooLong, and reading goes on so
        // that the following call starts at a new line.
        if (text.size() < kLongestLine)
            text.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
}

// solve -: every line of the input is a board; a bad one is reported and skipped.
int RunSolveLines(std::istream& in, std::ostream& out, std::ostream& err) {
    bool failed = false;
    int number = 0;
    std::string text;
    for (bool tooLong = false; ReadLine(in, text, tooLong);) {
        // Blank lines count too, so the number in an error matches the line in the input.
        ++number;
        std::istringstream words(text);
        // Splits on any whitespace, so tabs, repeated spaces and the '\r' of a Windows line ending
        // do no harm.
        std::vector<std::string> board{std::istream_iterator<std::string>(words), {}};
        // A line that is too long may begin with 4096 spaces and yield no words; it must still be
        // reported, not skipped as blank.
        if (board.empty() && !tooLong) continue;
        try {
            if (tooLong) throw UsageError("a line holds at most " + std::to_string(kLongestLine) + " bytes");
            // The text is complete before anything is written, so a board that fails leaves no
            // partial line. Only UsageError is caught here; any other exception ends the whole run
            // with status 1.
            out << SolveLine(ParseBoard(board)).dump() << '\n';
        } catch (const UsageError& e) {
            failed = true;
            // The error also goes to standard output, in the place of the answer, so a caller can
            // match replies to the boards it sent.
            ordered_json line;
            line["line"] = number;
            line["error"] = e.what();
            // The message quotes the line, which need not be UTF-8.
            out << line.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << '\n';
            err << "numora-levels: line " << number << ": " << e.what() << '\n';
        }
        // A caller feeding boards one at a time reads each answer at once.
        out.flush();
    }
    return failed ? 1 : 0;
}

int RunSolve(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // Only a leading "-" selects standard input; after a target it is parsed as a number and
    // refused.
    if (!options.positional.empty() && options.positional[0] == "-") {
        if (options.positional.size() > 1)
            throw UsageError("solve - takes no numbers; they come from standard input");
        return RunSolveLines(in, out, err);
    }
    out << SolveLine(ParseBoard(options.positional)).dump() << '\n';
    return 0;
}

}  // namespace

// Exceptions from the commands derived from std::exception end here as a message on err and a
// status. Output already written stays, so status 1 may follow some good lines.
int LevelTool::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Looked for before parsing, so help is printed even when the rest of the command line is
    // wrong.
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            out << kHelp;
            return 0;
        }
    // UsageError is itself a std::exception, so its handler has to come first; otherwise bad
    // arguments would return 1 without the usage text.
    try {
        Options options = ParseArguments(args);
        // Only errors reach the terminal unless asked: standard output stays pure JSON.
        Platform::Log::SetConsoleLevel(options.verbose ? Platform::LogLevel::Debug
                                                       : Platform::LogLevel::Error);
        return options.command == "solve" ? RunSolve(options, in, out, err) : RunLevels(options, out);
    } catch (const UsageError& e) {
        err << "numora-levels: " << e.what() << '\n' << kUsage << "numora-levels --help lists the options.\n";
        return 2;
    } catch (const std::exception& e) {
        err << "numora-levels: " << e.what() << '\n';
        return 1;
    }
}
