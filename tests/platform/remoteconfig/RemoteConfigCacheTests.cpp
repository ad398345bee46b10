/*
 * Tests how a fetched configuration is kept on disk: Save writes it through a temporary file
 * beside the real one, and Load gives it back or returns nothing. The tests plant damaged text,
 * named pipes, a half-written temporary file or a folder at those paths, then check the result,
 * the log lines and which files are left. They work in a folder of their own, which the fixture
 * makes before and deletes after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/log/Log.h"
#include "platform/remoteconfig/RemoteConfigCache.h"
#include "support/NamedPipe.h"

namespace {

namespace fs = std::filesystem;
using Platform::RemoteConfig::CachedConfig;
using Platform::RemoteConfig::RemoteConfigCache;

class RemoteConfigCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time in different
        // processes out of each other's folder.
        _dir = fs::temp_directory_path() / ("numora-rc-cache-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an earlier run may already be there.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }
    fs::path File() const { return _dir / RemoteConfigCache::FileName; }
    void Write(const fs::path& file, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the caller goes on to Load.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path _dir;
    const CachedConfig _cached{"https://example.org/config.json", 1798185600000, R"({"MaxDifficulty":6})"};
};

TEST_F(RemoteConfigCacheTest, WhatIsSavedLoadsBackAndOnlyTheOwnerMayReadIt) {
    std::string error;
    ASSERT_TRUE(RemoteConfigCache::Save(File(), _cached, &error)) << error;
    EXPECT_EQ(RemoteConfigCache::Load(File()), _cached);
    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions: read
    // and write for the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(File().string() + RemoteConfigCache::TemporarySuffix));

    // A later save replaces it whole.
    const CachedConfig later{_cached.source, _cached.fetchTimeMs + 1, R"({"MaxDifficulty":5})"};
    // The later copy differs in both time and document, so a leftover of the first save could not
    // compare equal. The error argument may be left out.
    ASSERT_TRUE(RemoteConfigCache::Save(File(), later));
    EXPECT_EQ(RemoteConfigCache::Load(File()), later);
}

TEST_F(RemoteConfigCacheTest, AFileThatDoesNotReadAsACacheIsSetAsideWithOneLineAndNeverUsed) {
    const std::string whole = RemoteConfigCache::Serialize(_cached);
    const std::string cases[] = {
        whole.substr(0, whole.size() / 2),  // cut short
        "",
        "not json",
        R"({"source":"x","fetchTime":1})",                                   // no document
        R"({"source":"x","fetchTime":"1","document":{}})",                   // a time that is text
        R"({"source":"x","fetchTime":1,"document":{"MaxDifficulty":[6]}})",  // not single values
        R"({"source":"x","fetchTime":1,"document":{},"more":true})",         // another shape
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // The round before moved File() away, so it is written anew each time. The damaged copy
        // from that round is still there, and the last check of the loop shows that the new one
        // replaces it.
        Write(File(), text);
        Platform::LogCapture log;
        EXPECT_FALSE(RemoteConfigCache::Load(File()));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("set aside as remote-config.json.damaged"));
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(Read(File().string() + RemoteConfigCache::DamagedSuffix), text);
    }
}

TEST_F(RemoteConfigCacheTest, NamedPipesInPlaceOfItsFilesNeverHoldItUp) {
    {
        TestSupport::NamedPipe pipe(File());
        Platform::LogCapture log;
        // Starts out filled, so the check for empty below proves that Load ran and returned
        // nothing.
        std::optional<CachedConfig> loaded = _cached;
        EXPECT_TRUE(pipe.RunsWithoutWaiting([&] { loaded = RemoteConfigCache::Load(File()); }));
        EXPECT_FALSE(loaded);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("set aside as remote-config.json.damaged"));
    }
    // Save goes through the temporary name first, so a pipe there is what could hold it up. The
    // real file's name plays no part in this half.
    TestSupport::NamedPipe pipe(File().string() + RemoteConfigCache::TemporarySuffix);
    std::string error;
    // Starts as true, so that only a Save that ran and failed can turn it false.
    bool saved = true;
    EXPECT_TRUE(pipe.RunsWithoutWaiting([&] { saved = RemoteConfigCache::Save(File(), _cached, &error); }));
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "cannot create remote-config.json.tmp: not a regular file");
}

TEST_F(RemoteConfigCacheTest, AWriteThatNeverFinishedLeavesTheCacheAsItWas) {
    ASSERT_TRUE(RemoteConfigCache::Save(File(), _cached));
    // Stands for a save cut off before its end: the real file is still the old one, and only the
    // temporary holds half a text. Load must use the former and delete the latter without a log
    // line.
    Write(File().string() + RemoteConfigCache::TemporarySuffix, "{\"source\":\"half");
    Platform::LogCapture log;
    EXPECT_EQ(RemoteConfigCache::Load(File()), _cached);
    EXPECT_FALSE(fs::exists(File().string() + RemoteConfigCache::TemporarySuffix));
    EXPECT_TRUE(log.Lines().empty());
    // No file at all: nothing, quietly.
    fs::remove(File());
    EXPECT_FALSE(RemoteConfigCache::Load(File()));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RemoteConfigCacheTest, ASaveThatCannotBeMadeSaysWhyAndKeepsTheOldFile) {
    ASSERT_TRUE(RemoteConfigCache::Save(File(), _cached));
    // The temporary file's place is taken by a folder: it cannot be created.
    fs::create_directory(File().string() + RemoteConfigCache::TemporarySuffix);
    std::string error;
    // The refused config has time 1 and an empty document, so the last Load would differ from
    // _cached if any of it had reached the real file.
    EXPECT_FALSE(RemoteConfigCache::Save(File(), {_cached.source, 1, "{}"}, &error));
    EXPECT_NE(error.find("cannot create remote-config.json.tmp"), std::string::npos) << error;
    fs::remove(File().string() + RemoteConfigCache::TemporarySuffix);
    EXPECT_EQ(RemoteConfigCache::Load(File()), _cached);
}

}  // namespace
