/*
 * Checks which links may leave the application and how they are handed over. A link is tested
 * against the allowed schemes first, and then goes to a launcher as an argument list or, if an
 * environment variable names a file, is appended there as a line. The tests use a recording
 * launcher to see the exact arguments, and capture the log to make sure that query values do not
 * appear in it. The variable is read when the opener is built, so the tests set it only around the
 * constructor.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/device/UrlOpener.h"
#include "platform/log/Log.h"
#include "support/NamedPipe.h"

using Platform::UrlOpener;

namespace {

struct Recorder {
    std::vector<std::vector<std::string>> runs;
    bool succeed = true;
    // The returned function points back to this recorder, which must therefore outlive the opener.
    // It reads the success flag at each call, so a test can switch the outcome halfway.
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
    // Contains characters that a shell would act on. The link must arrive unchanged as one
    // argument.
    const std::string link = "mailto:help@example.com?subject=Hi; $(reboot)&body=id%3D42";
    Platform::LogCapture log;
    EXPECT_TRUE(opener.Open(link));
    ASSERT_EQ(recorder.runs.size(), 1u);
    EXPECT_EQ(recorder.runs[0], (std::vector<std::string>{"xdg-open", link}));
    EXPECT_TRUE(log.Contains("UrlOpener: opening mailto:help@example.com"));
    // The address may be logged, but what follows the question mark can hold personal text.
    EXPECT_FALSE(log.Contains("id%3D42")) << "query values stay out of the log";

    log.Clear();
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    // Still one run, the earlier one: the refused link never reached the launcher.
    EXPECT_EQ(recorder.runs.size(), 1u);
    EXPECT_TRUE(log.Contains("UrlOpener: refused a link with scheme \"file\""));

    recorder.succeed = false;
    log.Clear();
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(log.Contains("UrlOpener: could not start xdg-open"));
}

TEST(UrlOpener, SpawnsWithoutAShellAndReportsAMissingProgram) {
    // The program "true" ignores its arguments. A shell would read the text after the semicolon as
    // a second command.
    EXPECT_TRUE(UrlOpener::SpawnDetached({"true", "https://example.com; exit 1"}));
    EXPECT_FALSE(UrlOpener::SpawnDetached({"numora-no-such-program-here"}));
    EXPECT_FALSE(UrlOpener::SpawnDetached({}));
}

TEST(UrlOpener, EscapesAQueryValueSoItStaysOneValue) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Letters, digits and - _ . ~ stay as they are, and everything else is escaped byte by byte,
    // so the two UTF-8 bytes of one accented letter give %C3%A9. The percent sign is escaped as
    // well: "100% + more" becomes 100%25%20%2B%20more and decodes back to the same text.
    const Case table[] = {
        {"plain-Text_1.0~", "plain-Text_1.0~"},
        {"a b", "a%20b"},
        {"x&body=y?z#w", "x%26body%3Dy%3Fz%23w"},
        {"line\none", "line%0Aone"},
        {"100% + more", "100%25%20%2B%20more"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const Case& c : table) EXPECT_EQ(UrlOpener::EscapeQueryValue(c.text), c.escaped) << c.text;
}

TEST(UrlOpener, WithALogFileWritesEachLinkAsALineInsteadOfOpeningIt) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("numora-urls-" + std::to_string(::getpid()) + ".txt");
    // Links are added to the end of the file, so leftovers from an earlier run would spoil the
    // comparison below.
    std::filesystem::remove(file);
    setenv(UrlOpener::kLogVariable, file.c_str(), 1);
    const UrlOpener opener;
    // Cleared before the first link is opened; the opener has already taken the path and keeps
    // using it.
    unsetenv(UrlOpener::kLogVariable);
    Platform::LogCapture log;
    EXPECT_TRUE(opener.Open("https://example.com/a"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(opener.Open("mailto:help@example.com?body=secret"));
    EXPECT_TRUE(opener.OpenNetworkSettings());
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The refused link leaves no line, and the network settings leave a fixed one. The file holds
    // links in full, body included, unlike the log.
    EXPECT_EQ(lines, (std::vector<std::string>{"https://example.com/a", "mailto:help@example.com?body=secret",
                                               UrlOpener::kSettingsLine}));
    EXPECT_FALSE(log.Contains("secret")) << "query values stay out of the log";
    std::filesystem::remove(file);

    setenv(UrlOpener::kLogVariable, "/nonexistent-dir/urls.txt", 1);
    // Building the opener succeeds even with a path that cannot be written; the failure shows only
    // when a link is opened.
    const UrlOpener unwritable;
    unsetenv(UrlOpener::kLogVariable);
    EXPECT_FALSE(unwritable.Open("https://example.com"));
    EXPECT_TRUE(log.Contains("UrlOpener: could not write /nonexistent-dir/urls.txt"));
}

TEST(UrlOpener, ANamedPipeAsTheLogFileIsRefusedWithoutWaiting) {
    const TestSupport::NamedPipe pipe(std::filesystem::temp_directory_path() /
                                      ("numora-urls-" + std::to_string(::getpid()) + ".pipe"));
    setenv(UrlOpener::kLogVariable, pipe.Path().c_str(), 1);
    const UrlOpener opener;
    unsetenv(UrlOpener::kLogVariable);
    Platform::LogCapture log;
    // Starts as true, so the false expected below can only come from the call itself.
    bool opened = true;
    EXPECT_TRUE(pipe.RunsWithoutWaiting([&] { opened = opener.Open("https://example.com/a"); }));
    EXPECT_FALSE(opened);
    EXPECT_EQ(log.Count("UrlOpener: could not write " + pipe.Path().string() + " (not a regular file)"), 1u);
    // No other line may appear, so the link must not be reported as opened before the write has
    // failed.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(UrlOpener, NetworkSettingsTakeTheFirstDesktopsProgramThatStarts) {
    Recorder recorder;
    recorder.succeed = false;
    UrlOpener opener(recorder.Launcher());
    Platform::LogCapture log;
    EXPECT_FALSE(opener.OpenNetworkSettings());
    EXPECT_TRUE(log.Contains("UrlOpener: no network settings program found"));
    // With every start failing, all four candidates are tried in order, from the GNOME settings to
    // the connection editor.
    ASSERT_EQ(recorder.runs.size(), 4u);
    EXPECT_EQ(recorder.runs.front(), (std::vector<std::string>{"gnome-control-center", "network"}));
    EXPECT_EQ(recorder.runs.back(), std::vector<std::string>{"nm-connection-editor"});

    recorder.runs.clear();
    recorder.succeed = true;
    EXPECT_TRUE(opener.OpenNetworkSettings());
    // The first program that starts ends the search, so the other three are not tried.
    EXPECT_EQ(recorder.runs.size(), 1u);
    EXPECT_TRUE(log.Contains("UrlOpener: opening the network settings with gnome-control-center"));
}
