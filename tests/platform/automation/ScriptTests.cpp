/*
 * Checks how script text becomes a list of commands, and how a script file is read before that.
 * Parsing gives either commands, each with its source line and its typed arguments, or one error
 * that names the file and line, in which case the list is empty. Loading adds limits on the kind
 * and size of file, and reports failures through the same error field. The error strings are
 * compared mostly in full, so changing a message means changing the tables here too.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/automation/Script.h"

namespace Platform {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParse, EveryCommandWithCommentsAndBlankLines) {
    // A # after a blank starts a comment, and the blanks before it are dropped, so the tap gets
    // "Play Button". Inside a word it is ordinary text, as in shot#1.png.
    const Script s = ParseScript(
        "# start\n"
        "\n"
        "wait 0.5\n"
        "tap Play Button   # the big one\n"
        "press Tile 3\n"
        "release\n"
        "key Enter\r\n"
        "key Shift+Tab\n"
        "key +\n"
        "pause\n"
        "resume\n"
        "focus off\n"
        "screenshot shot#1.png\n"
        "dump-ui ui.json\n"
        "quit\n",
        "s.txt");
    // Stops the test here on failure, since the checks below index into the list.
    ASSERT_TRUE(s.Ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 13u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    // The comment and the empty line before it are skipped as commands but still counted as lines.
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].argument, "Play Button");
    EXPECT_EQ(c[2].kind, Kind::Press);
    EXPECT_EQ(c[2].argument, "Tile 3");
    EXPECT_EQ(c[3].kind, Kind::Release);
    // The script line ends in a carriage return, which must not become part of the key name.
    EXPECT_EQ(c[4].key, (KeyStroke{Key::Enter, false}));
    EXPECT_EQ(c[5].key, (KeyStroke{Key::Tab, true}));
    // A lone + is the key itself, although the same character joins Shift to a key in the line
    // before it.
    EXPECT_EQ(c[6].key, (KeyStroke{Key::Plus, false}));
    EXPECT_EQ(c[7].kind, Kind::Pause);
    EXPECT_EQ(c[8].kind, Kind::Resume);
    EXPECT_EQ(c[9].kind, Kind::Focus);
    EXPECT_FALSE(c[9].on);
    EXPECT_EQ(c[10].argument, "shot#1.png");
    EXPECT_EQ(c[11].kind, Kind::DumpUi);
    EXPECT_EQ(c[11].argument, "ui.json");
    EXPECT_EQ(c[12].kind, Kind::Quit);
    // Thirteen commands and the two skipped lines at the top make 15.
    EXPECT_EQ(c[12].line, 15);
}

TEST(ScriptParse, ErrorsNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Numbers must use up the whole word, so "1s" is bad, as are negative values, nan and inf.
    // 1e300 is a valid number and fails on the limit instead, with a different message. Command
    // names are case-sensitive. The window cases break one rule each: 100 is too narrow, 8000 too
    // high, and 450.5 is not a whole number.
    const Case cases[] = {
        {"wait 1\njump high\n", "run.txt:2: unknown command 'jump'"},
        {"wait\n", "run.txt:1: wait: missing seconds"},
        {"\n\nwait soon\n", "run.txt:3: wait: bad seconds 'soon'"},
        {"wait -1\n", "run.txt:1: wait: bad seconds '-1'"},
        {"wait 1s\n", "run.txt:1: wait: bad seconds '1s'"},
        {"wait nan\n", "run.txt:1: wait: bad seconds 'nan'"},
        {"tap\n", "run.txt:1: tap: missing object name"},
        {"press   # nothing\n", "run.txt:1: press: missing object name"},
        {"key F13\n", "run.txt:1: key: unknown key 'F13'"},
        {"focus maybe\n", "run.txt:1: focus: expected on or off, got 'maybe'"},
        {"release now\n", "run.txt:1: release: unexpected argument 'now'"},
        {"screenshot\n", "run.txt:1: screenshot: missing file name"},
        {"Wait 1\n", "run.txt:1: unknown command 'Wait'"},
        {"wait 1e300\n", "run.txt:1: wait: at most 3600 seconds, got '1e300'"},
        {"wait inf\n", "run.txt:1: wait: bad seconds 'inf'"},
        {"wait-for\n", "run.txt:1: wait-for: missing object name"},
        {"wait-for Popup 3601\n", "run.txt:1: wait-for: at most 3600 seconds, got '3601'"},
        {"wait-for Popup -2\n", "run.txt:1: wait-for: bad seconds '-2'"},
        {"tap-if\n", "run.txt:1: tap-if: missing object name"},
        {"window\n", "run.txt:1: window: expected a size WxH from 120x200 to 4096x4096, got ''"},
        {"window 1280\n", "run.txt:1: window: expected a size WxH from 120x200 to 4096x4096, got '1280'"},
        {"window 100x800\n",
         "run.txt:1: window: expected a size WxH from 120x200 to 4096x4096, got '100x800'"},
        {"window 450x8000\n",
         "run.txt:1: window: expected a size WxH from 120x200 to 4096x4096, got '450x8000'"},
        {"window 450.5x800\n",
         "run.txt:1: window: expected a size WxH from 120x200 to 4096x4096, got '450.5x800'"},
    };
    for (const auto& c : cases) {
        const Script s = ParseScript(c.text, "run.txt");
        EXPECT_EQ(s.error, c.error) << c.text;
        EXPECT_TRUE(s.commands.empty()) << c.text;
    }
}

TEST(ScriptParse, WindowTakesASizeInPoints) {
    // 120x200 is the smallest size allowed, so the second command checks that the lower bounds are
    // inclusive.
    const Script s = ParseScript("window 1280x720\nwindow 120x200\n", "s.txt");
    ASSERT_TRUE(s.Ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].kind, Kind::Window);
    EXPECT_EQ(s.commands[0].width, 1280);
    EXPECT_EQ(s.commands[0].height, 720);
    EXPECT_EQ(s.commands[1].width, 120);
    EXPECT_EQ(s.commands[1].height, 200);
}

TEST(ScriptParse, WaitForTakesAnOptionalTimeLimitAfterTheName) {
    // Only the last word can be the limit: "Result Popup 2.5" splits into a name and 2.5 seconds,
    // while the 3 and 6 inside "Level 3 of 6 now" stay in the name. It follows that "Tile 0" means
    // Tile with no time to wait, not an object called "Tile 0".
    const Script s = ParseScript(
        "wait-for SplashDone\n"
        "wait-for Result Popup 2.5\n"
        "wait-for Tile 0\n"
        "wait-for Level 3 of 6 now\n"
        "tap-if NextPuzzleButton\n",
        "s.txt");
    ASSERT_TRUE(s.Ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 5u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, Kind::WaitFor);
    EXPECT_EQ(c[0].argument, "SplashDone");
    EXPECT_DOUBLE_EQ(c[0].seconds, 10.0) << "the default limit";
    EXPECT_EQ(c[1].argument, "Result Popup");
    EXPECT_DOUBLE_EQ(c[1].seconds, 2.5);
    EXPECT_EQ(c[2].argument, "Tile");
    EXPECT_DOUBLE_EQ(c[2].seconds, 0.0);
    EXPECT_EQ(c[3].argument, "Level 3 of 6 now") << "a last word that is not a number is part of the name";
    EXPECT_DOUBLE_EQ(c[3].seconds, 10.0);
    EXPECT_EQ(c[4].kind, Kind::TapIf);
    EXPECT_EQ(c[4].argument, "NextPuzzleButton");
}

TEST(ScriptParse, ByteOrderMarkCarriageReturnsAndLongLines) {
    // The three bytes in front are the UTF-8 byte order mark. If it were not skipped, it would
    // stick to the first word and make it an unknown command.
    const Script s = ParseScript("\xEF\xBB\xBFwait 1\r\ntap Play\r\n", "s.txt");
    ASSERT_TRUE(s.Ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[1].argument, "Play");

    // Text quoted in an error is cut to 80 characters plus three dots, so a broken file cannot
    // flood the log with 5000.
    const std::string longWord(5000, 'x');
    const Script bad = ParseScript("wait 1\n" + longWord + "\n", "s.txt");
    EXPECT_EQ(bad.error, "s.txt:2: unknown command '" + std::string(80, 'x') + "...'");
    // The expected text holds literal backslashes: unprintable bytes are shown as hex escapes
    // instead of being copied into the message.
    EXPECT_EQ(ParseScript("key \x01\x7F\n", "s.txt").error, "s.txt:1: key: unknown key '\\x01\\x7F'");
    EXPECT_EQ(QuoteScriptText(std::string(80, 'y')), std::string(80, 'y')) << "80 characters are shown whole";
}

// Only regular files of at most a mebibyte are read; nothing else may block or exhaust the run.
TEST(ScriptParse, OnlyReadsRegularFilesOfBoundedSize) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::path(NUMORA_BINARY_DIR) / ("script_load_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "fifo").string();
    // Opening a pipe for reading normally blocks until someone writes to it, so a loader that
    // opened it that way would hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = (dir / "big.txt").string();
    {
        std::ofstream out(big, std::ios::binary);
        const std::string line = "wait 0.001\n";
        // Using <= makes the file end just over the limit. For 1048576 bytes and lines of 11, that
        // is 95326 lines or 1048586 bytes, 10 too many.
        for (size_t written = 0; written <= kMaxScriptBytes; written += line.size()) out << line;
    }
    const std::string fits = (dir / "fits.txt").string();
    {
        std::ofstream out(fits, std::ios::binary);
        // The last part is 6 bytes long, so the file is one byte below the limit. The long first
        // line is a comment, which leaves quit as the only command.
        out << std::string(kMaxScriptBytes - 7, '#') << "\nquit\n";
    }
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {"/dev/zero", "/dev/zero: not a regular file"},
        {fifo, fifo + ": not a regular file"},
        {dir.string(), dir.string() + ": not a regular file"},
        {big, big + ": larger than 1 MiB"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadScript(c.path).error, c.error) << c.path;
    const Script ok = LoadScript(fits);
    EXPECT_TRUE(ok.Ok()) << ok.error;
    EXPECT_EQ(ok.commands.size(), 1u);
    std::filesystem::remove_all(dir);
}

TEST(ScriptParse, MissingFileIsAnError) {
    const Script s = LoadScript("/nonexistent/dir/script.txt");
    EXPECT_FALSE(s.Ok());
    // Only the path is required in the message; the wording around it is free.
    EXPECT_NE(s.error.find("/nonexistent/dir/script.txt"), std::string::npos);
}

TEST(ScriptParse, LoadsFromFileWithoutTrailingNewline) {
    const std::string path = std::string(NUMORA_BINARY_DIR) + "/script_parse_test.txt";
    {
        // The inner block closes the stream, so the text is on disk before it is loaded.
        std::ofstream out(path);
        out << "wait 2\nquit";
    }
    const Script s = LoadScript(path);
    // Deleted before the assertions, so a failure leaves no file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(s.Ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[1].kind, Kind::Quit);
    EXPECT_EQ(s.commands[1].line, 2);
}

}  // namespace
}  // namespace Platform
