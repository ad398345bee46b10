/*
 * Runs the numora executable headless through scripted scenarios and checks what each run leaves
 * in a temporary data directory. Play seeds the preference store when a chapter is given, launches
 * the game and reloads the store; the helpers then read UI dumps, the run log and the list of
 * opened URLs from that directory. Runs inside one test share the directory, so preferences stored
 * by one are there for the next. Play has to come before Int, because the store pointer is empty
 * until a run has succeeded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The real game, headless, playing a script beside this file from a data
// directory seeded with the Classic frontier ("Level" the chapter, "Stage"
// the level), with the network and the URL opener as each test sets them.
class SupportScript : public ::testing::Test {
protected:
    // Chapter 0 leaves the store alone, so the game starts from whatever the directory already
    // holds, which on a test's first run is nothing.
    void Play(const std::string& script, std::vector<std::string> env, int chapter = 0, int level = 0) {
        if (chapter > 0) {
            // The handle is local to this block, so it is gone before the game starts on the same
            // directory.
            auto store = Platform::SqlitePreferenceStore::OpenInDirectory(_dir.Path());
            store->SetInt("Level", chapter);
            store->SetInt("Stage", level);
        }
        E2e::RunOptions options;
        options.workingDir = _dir.Path();
        options.env = std::move(env);
        options.env.push_back("NUMORA_APPEARANCE=light");
        const std::string path = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script;
        auto r =
            E2e::Run("numora", {"--headless", "--data-dir", _dir.Path().string(), "--script", path}, options);
        // A fatal assertion returns from Play only, not from the test, which is why callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(r.exitCode, 0) << r.output;
        _store = E2e::ReadStore(_dir.Path());
    }
    // The fallback of -1 tells a key that was never stored from a stored 0; CanShowRateUs relies
    // on that difference.
    int Int(const std::string& key) const { return _store->GetInt(key, -1); }

    nlohmann::json Dump(const std::string& file) const { return E2e::ReadUiDump(_dir.Path() / file); }
    // The result points into `node`, so the dump must outlive it.
    static const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
        return E2e::FindInDump(node, name);
    }
    // Whether the dump holds an active object of that name.
    bool Shows(const std::string& file, const std::string& name) const {
        // The temporary dump lives until the end of this expression, long enough for a null check.
        return Find(Dump(file), name) != nullptr;
    }
    // A file that does not exist gives an empty list, not a failure.
    std::vector<std::string> Lines(const std::string& file) const {
        std::vector<std::string> lines;
        std::ifstream in(_dir.Path() / file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // How many lines of the run log hold `text`.
    size_t Logged(const std::string& text) const {
        size_t count = 0;
        // Each comparison adds 0 or 1, so a line holding the text twice still counts once.
        for (const std::string& line : Lines("numora.log")) count += line.find(text) != std::string::npos;
        return count;
    }
    std::string UrlLogEnv() const { return "NUMORA_URL_LOG=" + (_dir.Path() / "urls.txt").string(); }

    E2e::TempDir _dir;
    std::shared_ptr<Platform::MemoryPreferenceStore> _store;
};

// The question comes at 1-5 and, after a no, again at 3-5; a yes ends it for good.
TEST_F(SupportScript, TheRatingQuestionComesAtTheRatingLevelOfOddChaptersUntilTheAnswerIsYes) {
    ASSERT_NO_FATAL_FAILURE(Play("support-rate-new-player.txt", {"NUMORA_OFFLINE=0"}));
    EXPECT_TRUE(Shows("support-rate-asked.json", "DoYouLikeYesButton"));
    EXPECT_FALSE(Shows("support-rate-no.json", "DoYouLikePopup"));
    EXPECT_EQ(Int("CanShowRateUs"), -1) << "a no stores nothing";
    EXPECT_EQ(Int("NotificationAsked"), 1);
    EXPECT_EQ(Logged("Request Notification"), 1u);
    EXPECT_EQ(Logged("Notifications: permission requested"), 2u) << "after the intro, and at level 2";

    // Seeding sets only the chapter and level; the other preferences carry over from the first
    // run.
    ASSERT_NO_FATAL_FAILURE(Play("support-rate-skip.txt", {"NUMORA_OFFLINE=0"}, 3, 5));
    EXPECT_TRUE(Shows("support-rate-skip.json", "DoYouLikePopup"));
    EXPECT_TRUE(Shows("support-rate-review.json", "RatingStar4"));
    EXPECT_FALSE(Shows("support-rate-end.json", "RatingDialog"));
    EXPECT_EQ(Int("CanShowRateUs"), 0);
    EXPECT_EQ(Logged("Review: 4 of 5 stars"), 1u);
    EXPECT_EQ(Logged("Review Request error"), 0u);
    EXPECT_EQ(Logged("Request Notification"), 1u) << "once per install";

    // Chapter 5 is odd again, so the stored 0 is what keeps the question away.
    ASSERT_NO_FATAL_FAILURE(Play("support-rate-skip.txt", {"NUMORA_OFFLINE=0"}, 5, 5));
    EXPECT_FALSE(Shows("support-rate-skip.json", "DoYouLikePopup"));
    EXPECT_FALSE(Shows("support-rate-review.json", "RatingDialog"));
}

TEST_F(SupportScript, AnEvenChapterBringsNoQuestion) {
    ASSERT_NO_FATAL_FAILURE(Play("support-rate-skip.txt", {"NUMORA_OFFLINE=0"}, 2, 5));
    // Shows that the dump was taken inside a level, so the absent popup below means something.
    EXPECT_TRUE(Shows("support-rate-skip.json", "LevelScreen"));
    EXPECT_FALSE(Shows("support-rate-skip.json", "DoYouLikePopup"));
    EXPECT_EQ(Int("CanShowRateUs"), -1);
}

TEST_F(SupportScript, OfflineTheReviewsButtonOpensTheNoConnectionPopupAndStillAnswers) {
    ASSERT_NO_FATAL_FAILURE(Play("support-offline.txt", {"NUMORA_OFFLINE=1", UrlLogEnv()}, 1, 5));
    EXPECT_TRUE(Shows("support-offline.json", "NoConnectionSettingsButton"));
    EXPECT_FALSE(Shows("support-offline.json", "RatingDialog"));
    EXPECT_FALSE(Shows("support-offline-closed.json", "NoConnectionPopup"));
    EXPECT_EQ(Lines("urls.txt"), std::vector<std::string>{"settings:network"});
    EXPECT_EQ(Int("CanShowRateUs"), 0);
    EXPECT_EQ(Logged("Review Request error: NetworkError"), 1u);
}

TEST_F(SupportScript, TheSettingsShowTheVersionAndMailSupportWithTheDeviceId) {
    ASSERT_NO_FATAL_FAILURE(Play("support-settings.txt", {"NUMORA_OFFLINE=0", UrlLogEnv()}));
    const auto version = E2e::Run("numora", {"--version"});
    ASSERT_EQ(version.exitCode, 0);
    // Drops the seven characters of the prefix, leaving the number and its newline.
    std::string number = version.output.substr(std::string("numora ").size());  // "numora 0.1.0"
    // Erases from just past the last character that is no newline; with newlines alone, npos + 1
    // wraps to 0 and empties the string.
    number.erase(number.find_last_not_of('\n') + 1);
    const nlohmann::json settings = Dump("support-settings.json");
    const auto* label = Find(settings, "VersionText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->value("text", ""), "v" + number);

    std::ifstream idFile(_dir.Path() / "device-id");
    std::string id;
    std::getline(idFile, id);
    // Stops here on an empty id, which the search below would find in any URL.
    ASSERT_EQ(id.size(), 36u);
    const std::vector<std::string> urls = Lines("urls.txt");
    ASSERT_EQ(urls.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(urls[0].rfind("mailto:support@numora.org?subject=Numora%20support&body=", 0), 0u) << urls[0];
    EXPECT_NE(urls[0].find(id), std::string::npos) << urls[0];
    // The escaped form of "Platform: Linux", so this expectation holds on Linux only.
    EXPECT_NE(urls[0].find("Platform%3A%20Linux"), std::string::npos) << urls[0];
    EXPECT_EQ(urls[0].find(' '), std::string::npos) << "one escaped link";
}

}  // namespace
