#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/automation/Script.h"

namespace Platform {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParse, EveryCommandWithCommentsAndBlankLines) {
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
    ASSERT_TRUE(s.Ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 13u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].argument, "Play Button");
    EXPECT_EQ(c[2].kind, Kind::Press);
    EXPECT_EQ(c[2].argument, "Tile 3");
    EXPECT_EQ(c[3].kind, Kind::Release);
    EXPECT_EQ(c[4].key, (KeyStroke{Key::Enter, false}));
    EXPECT_EQ(c[5].key, (KeyStroke{Key::Tab, true}));
    EXPECT_EQ(c[6].key, (KeyStroke{Key::Plus, false}));
    EXPECT_EQ(c[7].kind, Kind::Pause);
    EXPECT_EQ(c[8].kind, Kind::Resume);
    EXPECT_EQ(c[9].kind, Kind::Focus);
    EXPECT_FALSE(c[9].on);
    EXPECT_EQ(c[10].argument, "shot#1.png");
    EXPECT_EQ(c[11].kind, Kind::DumpUi);
    EXPECT_EQ(c[11].argument, "ui.json");
    EXPECT_EQ(c[12].kind, Kind::Quit);
    EXPECT_EQ(c[12].line, 15);
}

TEST(ScriptParse, ErrorsNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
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
    };
    for (const auto& c : cases) {
        const Script s = ParseScript(c.text, "run.txt");
        EXPECT_EQ(s.error, c.error) << c.text;
        EXPECT_TRUE(s.commands.empty()) << c.text;
    }
}

TEST(ScriptParse, MissingFileIsAnError) {
    const Script s = LoadScript("/nonexistent/dir/script.txt");
    EXPECT_FALSE(s.Ok());
    EXPECT_NE(s.error.find("/nonexistent/dir/script.txt"), std::string::npos);
}

TEST(ScriptParse, LoadsFromFileWithoutTrailingNewline) {
    const std::string path = std::string(NUMORA_BINARY_DIR) + "/script_parse_test.txt";
    {
        std::ofstream out(path);
        out << "wait 2\nquit";
    }
    const Script s = LoadScript(path);
    std::remove(path.c_str());
    ASSERT_TRUE(s.Ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[1].kind, Kind::Quit);
    EXPECT_EQ(s.commands[1].line, 2);
}

}  // namespace
}  // namespace Platform
