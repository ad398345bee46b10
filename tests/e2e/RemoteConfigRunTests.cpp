// The real game with its remote configuration served by a local server:
// the levels follow a served value and later runs keep it, a slow or broken
// server leaves the code defaults, and a required update stops or lets play.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/remoteconfig/support/ConfigHttpServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TestSupport::ConfigHttpServer;

// Runs the game against a server owned by the test and keeps the store as it stood after the last
// successful run. Tests call Play first, then read the dumps, the log and the store from the
// shared temporary directory.
class RemoteConfigRun : public ::testing::Test {
protected:
    // Plays a script beside this file; `url` empty: no remote configuration.
    void Play(const std::string& script, const std::string& url, std::vector<std::string> env = {}) {
        E2e::RunOptions options;
        options.workingDir = _dir.Path();
        options.env = std::move(env);
        options.env.push_back("NUMORA_OFFLINE=0");
        options.env.push_back("NUMORA_APPEARANCE=light");
        // A fixed time and look keep the runs alike whatever the day or the appearance of the
        // machine.
        options.env.push_back("NUMORA_NOW=2026-12-25T09:00:00Z");
        std::vector<std::string> args = {"--headless", "--data-dir", _dir.Path().string(), "--script",
                                         std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script};
        if (!url.empty()) args.insert(args.end(), {"--remote-config", url});
        const E2e::RunResult r = E2e::Run("numora", args, options);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // Reached only when the run succeeded, since the assertion above returns early. Until then
        // _store may still be null, which is why the tests wrap Play in ASSERT_NO_FATAL_FAILURE
        // before they use it.
        _store = E2e::ReadStore(_dir.Path());
    }

    nlohmann::json Dump(const std::string& file) const { return E2e::ReadUiDump(_dir.Path() / file); }
    static const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
        return E2e::FindInDump(node, name);
    }
    // The text of an active object's own text, or of its first child's.
    static std::string TextOf(const nlohmann::json& dump, const std::string& name) {
        const nlohmann::json* node = Find(dump, name);
        if (!node) return "<none>";
        if (node->contains("text")) return (*node)["text"];
        // Looks at direct children only, and the first one with a text wins.
        for (const auto& child : (*node)["children"])
            if (child.contains("text")) return child["text"];
        return "<no text>";
    }
    // The board shown: the target and the six numbers in tile order, as numora-levels prints them.
    static std::string Board(const nlohmann::json& dump) {
        // Has to match the form ToolBoard builds, character for character, because the two are
        // compared as strings, for example "target 24, digits 1 2 3 4 5 6".
        std::string board = "target " + TextOf(dump, "TargetText") + ", digits";
        for (int i = 0; i < 6; ++i) board += " " + TextOf(dump, "Digit" + std::to_string(i));
        return board;
    }
    // Asks numora-levels for the board of Classic chapter 1, level 2, the level the dumps are
    // compared on. The extra arguments choose where the difficulty comes from: a value given
    // directly, the store in a data directory, or the defaults when there are none.
    static std::string ToolBoard(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"level", "--mode", "Classic", "--chapter", "1", "--level", "2"};
        all.insert(all.end(), args.begin(), args.end());
        const E2e::RunResult r = E2e::Run("numora-levels", all);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // Parsing without exceptions gives a discarded value for bad output. That is not an
        // object, so the raw output comes back in angle brackets and shows up in the failed
        // comparison.
        const nlohmann::json level = nlohmann::json::parse(r.output, nullptr, false);
        if (!level.is_object()) return "<" + r.output + ">";
        std::string board = "target " + std::to_string(level["target"].get<int>()) + ", digits";
        for (const auto& digit : level["digits"]) board += " " + std::to_string(digit.get<int>());
        return board;
    }
    // A file that does not exist gives no lines, so Logged then counts zero and a comparison with
    // the expected lines fails normally.
    std::vector<std::string> Lines(const std::string& file) const {
        std::vector<std::string> lines;
        std::ifstream in(_dir.Path() / file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    size_t Logged(const std::string& text) const {
        size_t count = 0;
        // Counts lines, not occurrences: a line holding the text twice adds one.
        for (const std::string& line : Lines("numora.log")) count += line.find(text) != std::string::npos;
        return count;
    }
    std::string LogText() const {
        std::string text;
        for (const std::string& line : Lines("numora.log")) text += line + "\n";
        return text;
    }
    bool Stored(const std::string& key) const { return _store->HasKey(key); }

    E2e::TempDir _dir;
    std::shared_ptr<Platform::MemoryPreferenceStore> _store;
};

TEST_F(RemoteConfigRun, AServedMaxDifficultyBuildsTheLevelsAndIsKeptForALaterRunWithoutAServer) {
    {
        // The inner block destroys the server before the second run, so that run cannot get its
        // value from it.
        ConfigHttpServer server({.body = R"({"MaxDifficulty":6})"});
        ASSERT_NO_FATAL_FAILURE(Play("remote-level-two.txt", server.Url()));
        EXPECT_EQ(server.Requests(), 1);
    }
    const std::string served = ToolBoard({"--max-difficulty", "6"});
    // If the value 6 gave the same board as the defaults, the comparisons below would pass without
    // the served value having been used.
    ASSERT_NE(served, ToolBoard({})) << "level 2 must differ between the two values";
    EXPECT_EQ(Board(Dump("remote-level-two.json")), served);
    EXPECT_EQ(TextOf(Dump("remote-level-two.json"), "LevelText"), "Level 2");
    EXPECT_EQ(_store->GetInt("MaxDifficulty", -1), 6);
    EXPECT_EQ(Logged("Remote data loaded and ready"), 1u);

    // No server: the stored value still builds the level, and the tool reading the store agrees.
    ASSERT_NO_FATAL_FAILURE(Play("remote-second-run.txt", ""));
    // The same board as in the first run, this time built without a request.
    EXPECT_EQ(Board(Dump("remote-second-run.json")), served);
    EXPECT_EQ(ToolBoard({"--data-dir", _dir.Path().string()}), served);
}

TEST_F(RemoteConfigRun, AServerSlowerThanTheTimeLimitIsDiscardedAndNothingIsStored) {
    // The body is the one accepted in the test above, so the delay is the only reason for it to be
    // dropped.
    ConfigHttpServer server({.body = R"({"MaxDifficulty":6})", .delay = 8s});
    ASSERT_NO_FATAL_FAILURE(Play("remote-wait.txt", server.Url()));
    EXPECT_EQ(Logged(">Remote Discarded<"), 1u) << LogText();
    EXPECT_EQ(Logged("Remote data loaded"), 0u);
    EXPECT_EQ(Logged("MaxDifficulty: 6"), 0u);
    EXPECT_FALSE(Stored("MaxDifficulty"));
    EXPECT_EQ(_store->GetInt("Coin", -1), 250) << "the starting coins of the code defaults";
    // Neither place may keep the late answer: not the store, and not the file beside it.
    EXPECT_FALSE(fs::exists(_dir.Path() / "remote-config.json"));
}

// Each broken answer: one line saying why, the code defaults, no crash, nothing kept.
TEST_F(RemoteConfigRun, AServerAnsweringGarbageLeavesTheCodeDefaults) {
    struct Case {
        const char* name;
        ConfigHttpServer::Answer answer;
    };
    // Each body carries the value 6, so a reader that was too lenient would be noticed. The first
    // lacks its closing brace, the second wraps the object in an array, the third is valid but
    // comes with status 500, and the last pads a valid object with 10 x 1048576 = 10485760
    // characters.
    const std::vector<Case> cases = {
        {"not JSON", {.body = "{\"MaxDifficulty\":6"}},
        {"an array", {.body = R"([{"MaxDifficulty":6}])"}},
        {"a server error", {.status = 500, .body = R"({"MaxDifficulty":6})"}},
        {"a 10 MiB body", {.body = "{\"MaxDifficulty\":6,\"Pad\":\"" + std::string(10u << 20, 'x') + "\"}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. Without emptying the directory, log lines, dumps and stored
        // values of an earlier case could be taken for those of the current one.
        fs::remove_all(_dir.Path());
        fs::create_directories(_dir.Path());
        ConfigHttpServer server(c.answer);
        ASSERT_NO_FATAL_FAILURE(Play("remote-wait.txt", server.Url()));
        EXPECT_EQ(Logged("Remote configuration not used"), 1u) << LogText();
        EXPECT_EQ(Logged("Remote data loaded"), 0u);
        EXPECT_FALSE(Stored("MaxDifficulty"));
        EXPECT_FALSE(fs::exists(_dir.Path() / "remote-config.json"));
        // The game went on to the level screen in spite of the broken answer.
        EXPECT_NE(Find(Dump("remote-wait.json"), "LevelScreen"), nullptr);
    }
}

TEST_F(RemoteConfigRun, ARequiredUpdateCoversEverythingAndItsButtonOpensTheStore) {
    // The served version 1000 brings up the update popup, and a false CanBeContinueAndroid leaves
    // it without a cancel button.
    ConfigHttpServer server({.body = R"({"AppVersionAndroid":1000,"CanBeContinueAndroid":false,
                                         "NewAppUrlAndroid":"https://example.org/numora"})"});
    // The run gets this path through NUMORA_URL_LOG, and the check at the end reads the opened
    // addresses from it. It compares the whole list, so opening the address twice would fail too.
    const fs::path urls = _dir.Path() / "urls.txt";
    ASSERT_NO_FATAL_FAILURE(
        Play("remote-force-update.txt", server.Url(), {"NUMORA_URL_LOG=" + urls.string()}));
    const nlohmann::json dump = Dump("remote-force-update.json");
    EXPECT_NE(Find(dump, "ForceUpdatePopup"), nullptr) << "neither a tap below nor Escape closes it";
    EXPECT_EQ(Find(dump, "ForceUpdateCancelButton"), nullptr);
    EXPECT_NE(Find(dump, "PlayButton"), nullptr) << "the intro below could not be tapped";
    EXPECT_EQ(Lines("urls.txt"), std::vector<std::string>{"https://example.org/numora"});
}

TEST_F(RemoteConfigRun, AnUpdateThatMayWaitIsCancelledAndPlayGoesOn) {
    // The same version as above, but play may continue, so the popup can be cancelled.
    ConfigHttpServer server({.body = R"({"AppVersionAndroid":1000,"CanBeContinueAndroid":true})"});
    ASSERT_NO_FATAL_FAILURE(Play("remote-force-update-continue.txt", server.Url()));
    const nlohmann::json dump = Dump("remote-force-update-continue.json");
    EXPECT_EQ(Find(dump, "ForceUpdatePopup"), nullptr);
    // Unlike in the test above, the intro's button is gone: with the popup cancelled, taps reach
    // the game again.
    EXPECT_EQ(Find(dump, "PlayButton"), nullptr);
    EXPECT_EQ(TextOf(dump, "Digit0"), "15") << "the first move was played";
}

}  // namespace
