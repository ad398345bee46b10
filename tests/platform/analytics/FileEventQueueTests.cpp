/*
 * Checks a queue that keeps analytics events in files until they are uploaded or, without an
 * uploader, dropped past a size limit. Events wait in memory until the queue opens, then go line
 * by line into the live file; that file later becomes the older half, which is sent in batches
 * while a third file keeps the count of bytes already sent. Answers from the queue's background
 * work come through the mailbox, so tests wait with Eventually or call Pump before they look at
 * results or the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/FileEventQueue.h"
#include "platform/analytics/support/QueueTestSupport.h"
#include "platform/files/RegularFile.h"
#include "support/NamedPipe.h"

namespace {

using namespace AnalyticsTest;
using namespace std::chrono_literals;
using Platform::Analytics::FileEventQueue;
using Platform::Analytics::MainThreadMailbox;

// The padding gives lines a known size: Event(1) is 32 characters, or 33 bytes in the file with
// its newline, and a two-digit number adds one. The size limit test counts on this.
std::string Event(int n) {
    return "{\"n\":" + std::to_string(n) + ",\"pad\":\"................\"}";
}

// Gives each test its own directory, mailbox and log capture. Queues are locals of the tests, so
// they are gone before the directory and mailbox they use.
class FileQueue : public ::testing::Test {
protected:
    // Leaving out the uploader selects the mode that only stores events and drops the oldest. The
    // intervals are a few milliseconds so that retries happen within a short test.
    FileEventQueue::Options Options(std::shared_ptr<ScriptedUploader> uploader = nullptr) {
        FileEventQueue::Options options;
        options.directory = Directory();
        options.name = "app";
        options.uploader = std::move(uploader);
        options.mailbox = mailbox;
        options.pollInterval = 5ms;
        options.firstRetry = 10ms;
        options.longestRetry = 40ms;
        return options;
    }
    // Not created here: the queue makes it on opening, and a test that needs files from an earlier
    // run creates it first.
    fs::path Directory() const { return dir.Path() / "analytics"; }
    fs::path Live() const { return Directory() / "app.jsonl"; }
    fs::path Older() const { return Directory() / "app.older.jsonl"; }
    fs::path Sent() const { return Directory() / "app.older.sent"; }
    void Pump() { mailbox->Pump(); }

    TempDir dir;
    std::shared_ptr<MainThreadMailbox> mailbox = std::make_shared<MainThreadMailbox>();
    Platform::LogCapture log;
};

TEST_F(FileQueue, EachAppendIsInTheFileWhenItReturnsAndEarlierOnesLandFirstOnOpen) {
    FileEventQueue queue(Options());
    queue.Append(Event(1));
    queue.Append(Event(2));
    EXPECT_FALSE(fs::exists(Live())) << "nothing is written before the queue is open";
    // Open returns an error code, so false means success.
    ASSERT_FALSE(queue.Open());
    EXPECT_EQ(Lines(ReadFile(Live())), (std::vector<std::string>{Event(1), Event(2)}));
    queue.Append(Event(3));
    EXPECT_EQ(Lines(ReadFile(Live())), (std::vector<std::string>{Event(1), Event(2), Event(3)}));
}

TEST_F(FileQueue, ADirectoryThatCannotBeWrittenNeverOpens) {
    // A plain file takes the directory's path, so the directory cannot be created and opening has
    // to fail.
    WriteFile(Directory(), "a file where the directory should be");
    FileEventQueue queue(Options());
    std::error_code answered;
    bool answer = false;
    queue.OpenAsync([&](std::error_code error) {
        answered = error;
        answer = true;
    });
    // The answer is delivered through the mailbox, so it cannot arrive until the mailbox is
    // pumped.
    ASSERT_TRUE(Eventually(*mailbox, [&] { return answer; }));
    EXPECT_TRUE(answered);
    EXPECT_EQ(queue.Open(), answered) << "the same answer every time: no second attempt";
    queue.Append(Event(1));
    Pump();
    // Two calls to open and one append still give a single line, so a broken disk does not fill
    // the log.
    EXPECT_EQ(log.Count("cannot be written"), 1u);
    EXPECT_EQ(ReadFile(Directory()), "a file where the directory should be");
}

TEST_F(FileQueue, ANamedPipeForAQueueFileIsRefusedWithoutWaiting) {
    fs::create_directories(Directory());
    // Opening a named pipe normally blocks until someone opens its other end, which would hang the
    // game, so the queue must notice the pipe first. Each of its three files is tried in turn.
    for (const fs::path& pipePath : {Live(), Older(), Sent()}) {
        SCOPED_TRACE(pipePath.filename().string());
        TestSupport::NamedPipe pipe(pipePath);
        FileEventQueue queue(Options());
        log.Clear();
        std::error_code opened;
        // Open, Append and Close run inside the check together, since any of them could be the
        // call that touches the pipe.
        EXPECT_TRUE(pipe.RunsWithoutWaiting([&] {
            opened = queue.Open();
            queue.Append(Event(1));
            queue.Close();
        }));
        Pump();
        // Only the live file is needed: a pipe in its place leaves the queue shut, with one line.
        const bool live = pipePath == Live();
        EXPECT_EQ(opened, live ? Platform::Files::NotRegular() : std::error_code());
        EXPECT_EQ(log.Count("cannot be written: not a regular file"), live ? 1u : 0u);
    }
}

TEST_F(FileQueue, AHalfWrittenLastLineIsSetAsideWithOneLogLine) {
    const std::string whole = Event(1) + "\n";
    struct Case {
        std::string before, kept, aside;
    };
    // Whatever follows the last newline counts as half-written, be it cut-off JSON or zero bytes,
    // and moves to the partial file with a newline added. A file with no newline at all is left
    // empty, and one that ends in a newline is not touched.
    const Case cases[] = {
        {whole + "{\"n\":2,\"pa", whole, "{\"n\":2,\"pa\n"},
        {whole + std::string(5, '\0'), whole, std::string(5, '\0') + "\n"},
        {"{\"half", "", "{\"half\n"},
        {whole, whole, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        fs::remove_all(Directory());
        fs::create_directories(Directory());
        WriteFile(Live(), c.before);
        log.Clear();
        FileEventQueue queue(Options());
        ASSERT_FALSE(queue.Open());
        // Appending after the repair shows that a new event starts its own line and is not joined
        // to the fragment.
        queue.Append(Event(3));
        Pump();
        EXPECT_EQ(ReadFile(Live()), c.kept + Event(3) + "\n");
        const fs::path aside = Directory() / "app.jsonl.partial";
        EXPECT_EQ(fs::exists(aside) ? ReadFile(aside) : "", c.aside);
        EXPECT_EQ(log.Count("Set aside the half-written last line"), c.aside.empty() ? 0u : 1u);
    }
}

TEST_F(FileQueue, WithoutAnUploaderTheOlderHalfGoesOncePastTheBound) {
    FileEventQueue::Options options = Options();
    options.maxBytes = 400;  // halves of 200 bytes: five or six lines
    FileEventQueue queue(options);
    ASSERT_FALSE(queue.Open());
    int n = 0;
    auto fillHalf = [&] {
        std::uintmax_t written = 0;
        // Runs until the half is passed, not just filled. Six lines of 33 bytes make 198, so a
        // seventh is written and the first half ends at 231 bytes.
        while (written <= 200) {
            queue.Append(Event(++n));
            written += Event(n).size() + 1;
        }
    };
    fillHalf();
    const int firstHalf = n;
    ASSERT_TRUE(Eventually(*mailbox, [&] { return fs::exists(Older()); }));
    EXPECT_EQ(Lines(ReadFile(Older())).size(), static_cast<std::size_t>(firstHalf)) << "moved whole";
    // Events 8 to 13 add 202 bytes, two lines of 33 and four of 34. That makes 433 in total, over
    // the limit of 400, so the seven oldest events go.
    fillHalf();
    ASSERT_TRUE(Eventually(*mailbox, [&] { return log.Contains("dropped its"); }));
    EXPECT_EQ(log.Count("Analytics queue app passed 400 bytes: dropped its " + std::to_string(firstHalf) +
                        " oldest events"),
              1u);
    std::vector<std::string> expected;
    for (int i = firstHalf + 1; i <= n; ++i) expected.push_back(Event(i));
    // Reads both files as one, so the result is the same whether the newest half is still live or
    // has already been moved.
    EXPECT_EQ(Lines(ReadFile(Older()) + ReadFile(Live())), expected) << "the newest half, whole and in order";
}

TEST_F(FileQueue, ABatchLeavesTheQueueOnlyOnceTheServerTookIt) {
    // The script refuses the first two attempts, and the third is accepted.
    auto uploader = std::make_shared<ScriptedUploader>(std::vector<bool>{false, false});
    FileEventQueue queue(Options(uploader));
    ASSERT_FALSE(queue.Open());
    for (int i = 1; i <= 3; ++i) queue.Append(Event(i));
    ASSERT_TRUE(Eventually(*mailbox, [&] { return uploader->Delivered().size() == 3; }));
    const auto attempts = uploader->Attempts();
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_EQ(attempts[0].body, attempts[2].body) << "a refused batch is sent again as it was";
    EXPECT_EQ(attempts[0].queue, "app");
    EXPECT_EQ(uploader->Delivered(), (std::vector<std::string>{Event(1), Event(2), Event(3)}));
    // The files are removed after the server's answer, so this needs its own wait: delivery can be
    // seen a moment earlier.
    ASSERT_TRUE(Eventually(*mailbox, [&] { return !fs::exists(Older()); }));
    EXPECT_FALSE(fs::exists(Sent()));
    EXPECT_EQ(ReadFile(Live()), "");
    // Two refusals in a row give one failure line, and the first success after them gives one line
    // of recovery.
    EXPECT_EQ(log.Count("Analytics upload of app failed (HTTP 503); trying again"), 1u);
    EXPECT_EQ(log.Count("Analytics upload of app works again"), 1u);
}

TEST_F(FileQueue, RefusedUploadsAreTriedAgainAfterDoublingPauses) {
    // Six refusals give six pauses to measure, and the seventh attempt succeeds.
    auto uploader = std::make_shared<ScriptedUploader>(std::vector<bool>(6, false));
    FileEventQueue::Options options = Options(uploader);
    options.firstRetry = 20ms;
    options.longestRetry = 80ms;
    FileEventQueue queue(options);
    ASSERT_FALSE(queue.Open());
    queue.Append(Event(1));
    ASSERT_TRUE(Eventually(*mailbox, [&] { return uploader->Attempts().size() == 7; }));
    const auto attempts = uploader->Attempts();
    const std::chrono::milliseconds pauses[] = {20ms, 40ms, 80ms, 80ms, 80ms, 80ms};
    // Only the lower limit is checked, since a busy machine may start an attempt later than
    // planned but the queue must never start one early.
    for (std::size_t i = 0; i < std::size(pauses); ++i)
        EXPECT_GE(attempts[i + 1].at - attempts[i].at, pauses[i]) << "before attempt " << i + 2;
    EXPECT_TRUE(attempts.back().delivered);
}

TEST(FileQueueRetry, PausesDoubleFromOneSecondAndStopAtAMinute) {
    using std::chrono::milliseconds;
    const milliseconds first{1000}, longest{60000};
    // The pause is the first one doubled for each further failure: six failures give 1000 * 32 =
    // 32000 ms, and seven would give 64000 but stop at 60000. The largest int shows that the
    // doubling does not overflow when failures go on.
    const std::pair<int, milliseconds> cases[] = {
        {1, milliseconds{1000}},  {2, milliseconds{2000}},  {3, milliseconds{4000}}, {6, milliseconds{32000}},
        {7, milliseconds{60000}}, {8, milliseconds{60000}}, {100, longest},          {2147483647, longest},
    };
    for (const auto& [failures, pause] : cases)
        EXPECT_EQ(FileEventQueue::RetryPause(failures, first, longest), pause) << failures << " failures";
    // The options of the test above: 20 ms doubling up to 80 ms.
    EXPECT_EQ(FileEventQueue::RetryPause(4, milliseconds{20}, milliseconds{80}), milliseconds{80});
    EXPECT_EQ(FileEventQueue::RetryPause(6, milliseconds{20}, milliseconds{80}), milliseconds{80});
}

TEST_F(FileQueue, WhatAnEarlierRunLeftIsSentFirstAndOnlyOnce) {
    const std::string a = Event(1) + "\n", b = Event(2) + "\n", c = Event(3) + "\n";
    struct Case {
        std::string sent;  // the count the earlier run kept; "-" for none
        std::vector<int> delivered;
    };
    // The kept count is in bytes, and each line here has 33. So 33 skips event 1 and 99 skips the
    // whole older file, while 30 falls inside a line. A count that is unreadable, past the end or
    // not at a line's end is ignored: events may be sent twice but are not lost.
    const Case cases[] = {
        {"-", {1, 2, 3, 4}},
        {std::to_string(a.size()), {2, 3, 4}},
        {std::to_string(a.size() + b.size() + c.size()), {4}},
        {std::to_string(a.size() - 3), {1, 2, 3, 4}},  // inside a line: everything again
        {"junk", {1, 2, 3, 4}},
        {"99999", {1, 2, 3, 4}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sent);
        fs::remove_all(Directory());
        fs::create_directories(Directory());
        // Events 1 to 3 are the older half and event 4 is still live, so event 4 has to be
        // delivered last.
        WriteFile(Older(), a + b + c);
        WriteFile(Live(), Event(4) + "\n");
        if (test.sent != "-") WriteFile(Sent(), test.sent + "\n");
        auto uploader = std::make_shared<ScriptedUploader>();
        FileEventQueue queue(Options(uploader));
        ASSERT_FALSE(queue.Open());
        std::vector<std::string> expected;
        for (int n : test.delivered) expected.push_back(Event(n));
        ASSERT_TRUE(Eventually(*mailbox, [&] { return uploader->Delivered().size() >= expected.size(); }));
        ASSERT_TRUE(Eventually(*mailbox, [&] { return !fs::exists(Older()); }));
        EXPECT_EQ(uploader->Delivered(), expected);
        EXPECT_FALSE(fs::exists(Sent()));
    }
}

TEST_F(FileQueue, ARunThatCouldNotDeliverLeavesEverythingForTheNext) {
    // An empty script with false as its fallback refuses every attempt, so this run delivers
    // nothing.
    auto refusing = std::make_shared<ScriptedUploader>(std::vector<bool>{}, false);
    {
        FileEventQueue queue(Options(refusing));
        ASSERT_FALSE(queue.Open());
        for (int i = 1; i <= 3; ++i) queue.Append(Event(i));
        // Two attempts mean that a batch is already being retried when event 4 is added, so the
        // next run has to recover both that batch and what came after it.
        ASSERT_TRUE(Eventually(*mailbox, [&] { return refusing->Attempts().size() >= 2; }));
        queue.Append(Event(4));
    }
    auto accepting = std::make_shared<ScriptedUploader>();
    FileEventQueue queue(Options(accepting));
    ASSERT_FALSE(queue.Open());
    queue.Append(Event(5));
    ASSERT_TRUE(Eventually(*mailbox, [&] { return accepting->Delivered().size() >= 5; }));
    EXPECT_EQ(accepting->Delivered(),
              (std::vector<std::string>{Event(1), Event(2), Event(3), Event(4), Event(5)}));
}

TEST_F(FileQueue, LinesThatAreNotEventsAreNeverSent) {
    fs::create_directories(Directory());
    // The first bad line is not JSON at all; the second is valid JSON but an array, not an object.
    // Both are passed over without holding up the events around them.
    WriteFile(Older(), Event(1) + "\nnot an event\n" + Event(2) + "\n[1,2]\n");
    auto uploader = std::make_shared<ScriptedUploader>();
    FileEventQueue queue(Options(uploader));
    ASSERT_FALSE(queue.Open());
    ASSERT_TRUE(Eventually(*mailbox, [&] { return !uploader->Delivered().empty(); }));
    EXPECT_EQ(uploader->Delivered(), (std::vector<std::string>{Event(1), Event(2)}));
    // Both bad lines are reported together in one log line.
    EXPECT_EQ(log.Count("Skipped 2 unreadable lines of"), 1u);
}

}  // namespace
