#include <gtest/gtest.h>

#include "platform/device/UrlOpener.h"
#include "platform/log/Log.h"

using Platform::UrlOpener;

namespace {

struct Recorder {
    std::vector<std::vector<std::string>> runs;
    bool succeed = true;
    UrlOpener::Launcher Launcher() {
        return [this](const std::vector<std::string>& argv) {
            runs.push_back(argv);
            return succeed;
        };
    }
};

}  // namespace

TEST(UrlOpener, OnlyWebAndMailLinksPass) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case table[] = {
        {"https://example.com/app", true},
        {"http://example.com", true},
        {"HTTPS://example.com", true},
        {"mailto:help@example.com?subject=Hi there&body=a%20b", true},
        {"https://", false},
        {"https:example.com", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/\nrm -rf ~", false},
        {"https://example.com/\x7f", false},
    };
    for (const Case& c : table) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(UrlOpener, PassesTheLinkAsOneArgumentAndRefusesTheRest) {
    Recorder recorder;
    UrlOpener opener(recorder.Launcher());
    const std::string link = "mailto:help@example.com?subject=Hi; $(reboot)&body=id%3D42";
    Platform::LogCapture log;
    EXPECT_TRUE(opener.Open(link));
    ASSERT_EQ(recorder.runs.size(), 1u);
    EXPECT_EQ(recorder.runs[0], (std::vector<std::string>{"xdg-open", link}));
    EXPECT_TRUE(log.Contains("UrlOpener: opening mailto:help@example.com"));
    EXPECT_FALSE(log.Contains("id%3D42")) << "query values stay out of the log";

    log.Clear();
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_EQ(recorder.runs.size(), 1u);
    EXPECT_TRUE(log.Contains("UrlOpener: refused a link with scheme \"file\""));

    recorder.succeed = false;
    log.Clear();
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(log.Contains("UrlOpener: could not start xdg-open"));
}

TEST(UrlOpener, SpawnsWithoutAShellAndReportsAMissingProgram) {
    EXPECT_TRUE(UrlOpener::SpawnDetached({"true", "https://example.com; exit 1"}));
    EXPECT_FALSE(UrlOpener::SpawnDetached({"numora-no-such-program-here"}));
    EXPECT_FALSE(UrlOpener::SpawnDetached({}));
}
