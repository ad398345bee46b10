// The browser back ends of src/platform, run under node with the page
// stubbed (page-stubs.js): number parsing, links, connectivity, the data
// folder's copies, the analytics queue and its uploads, safe areas, fonts
// and the frame loop. Prints each failed check and exits non-zero when any
// failed.

#include <emscripten/emscripten.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/analytics/PageEventQueue.h"
#include "platform/device/Connectivity.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/device/PageSafeArea.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/FrameLoop.h"
#include "platform/render/FontLocator.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/SqlitePreferenceStore.h"

// Runs its checks section by section in one program: a section sets up page state through scripts
// or exported calls, then asks the platform code what it made of it. A failed check is counted and
// the run goes on, so later sections still report. State in the page stub and in the platform code
// outlives a section, so the first safe area check needs to run before any insets are reported.
// The frame loop has to come last, because its final frame turns the failure count into the exit
// status and ends the program.
extern "C" void numora_set_safe_area(float top, float right, float bottom, float left);
// Called from inside a frame of the loop test, where it stands in for a touch of the page.
extern "C" void numora_frames_wake();
// The connectivity test passes 0 for a fetch that found no server and 1 for one that did.
extern "C" void numora_fetch_reached(int reached);

namespace {

// Raised in Check alone and read by the last frame of FrameLoopThenExit, where a count above zero
// makes the exit status 1.
int g_failures = 0;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    ++g_failures;
    std::printf("FAILED: %s\n", what.c_str());
}

int Script(const char* js) {
    return emscripten_run_script_int(js);
}

// Copies the answer into a std::string at once, because emscripten_run_script_string returns a
// buffer that its next call reuses.
std::string ScriptText(const char* js) {
    return emscripten_run_script_string(js);
}

// Checks where reading stops as well as what is read, since the end pointer is how a caller tells
// a whole number from one with text after it.
void FloatingPointFromChars() {
    struct Case {
        const char* text;
        std::chars_format format;
        std::errc error;
        double value;
        // Characters consumed from the start of text: 0 when no number begins there, yet 5 for
        // "1e400", which is read to its end although the value does not fit.
        int used;
    };
    // The format decides where a number ends: "1e3" is 1000 over three characters in general, but
    // 1 over one character in fixed, which leaves the e unread. Scientific demands an exponent, so
    // "2.5" alone is refused. Hex takes p as a power of two, so "1p4" is 1 times 16. "0x10" gives
    // the 0 before the x, because from_chars takes no such prefix.
    const Case cases[] = {
        {"1.5", std::chars_format::general, std::errc{}, 1.5, 3},
        {"-0.25x", std::chars_format::general, std::errc{}, -0.25, 5},
        {"1e3", std::chars_format::general, std::errc{}, 1000.0, 3},
        {"1e3", std::chars_format::fixed, std::errc{}, 1.0, 1},
        {"2.5e1", std::chars_format::scientific, std::errc{}, 25.0, 5},
        {"2.5", std::chars_format::scientific, std::errc::invalid_argument, 0.0, 0},
        {"0x10", std::chars_format::general, std::errc{}, 0.0, 1},
        {"1p4", std::chars_format::hex, std::errc{}, 16.0, 3},
        {"+1", std::chars_format::general, std::errc::invalid_argument, 0.0, 0},
        {" 1", std::chars_format::general, std::errc::invalid_argument, 0.0, 0},
        {"", std::chars_format::general, std::errc::invalid_argument, 0.0, 0},
        {"-", std::chars_format::general, std::errc::invalid_argument, 0.0, 0},
        {"1e400", std::chars_format::general, std::errc::result_out_of_range, 0.0, 5},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, c.format);
        const std::string label = "from_chars(\"" + text + "\")";
        Check(error == c.error, label + " error");
        Check(end - text.data() == c.used, label + " stops after " + std::to_string(c.used));
        // Rows that expect an error hold 0.0 as filler, so their value is not compared.
        if (c.error == std::errc{}) Check(value == c.value, label + " value");
    }
    // Starts at a number that neither text below holds, so a write by the failing call would show.
    // 1e39 is above a float's largest value, about 3.4e38, but well within a double.
    float narrow = 7.0f;
    const std::string big = "1e39";
    Check(std::from_chars(big.data(), big.data() + big.size(), narrow).ec == std::errc::result_out_of_range,
          "a float refuses what only a double holds");
    Check(narrow == 7.0f, "and keeps its value");
    const std::string half = "0.5";
    Check(std::from_chars(half.data(), half.data() + half.size(), narrow).ec == std::errc{} && narrow == 0.5f,
          "a float reads 0.5");
}

void Links() {
    const Platform::UrlOpener opener;
    Check(opener.Open("https://numora.org/privacy"), "a web link opens");
    Check(ScriptText("window.opened.join(' ')") == "https://numora.org/privacy", "in a new tab");
    Check(opener.Open("mailto:support@numora.org?subject=Numora"), "a mail link opens");
    // The mail link is looked for in location.href and not in window.opened, so the list of tabs
    // still holds just the web link.
    Check(ScriptText("window.location.href") == "mailto:support@numora.org?subject=Numora",
          "through the page, as the browser hands mail links on");
    Check(!opener.Open("javascript:alert(1)"), "a script link is refused");
    // Counts over the whole section: one entry from the web link, none from the mail link or the
    // refused script link.
    Check(Script("window.opened.length") == 1, "and nothing more was opened");
    Check(!opener.OpenNetworkSettings(), "a page has no network settings to open");
}

void Connectivity() {
    using Platform::ConnectivityMonitor;
    using Platform::NetworkReachability;
    // The flag is set before the monitor is made, so the check below sees the state it starts with
    // and not one brought by an event.
    emscripten_run_script("navigator.onLine = false");
    ConnectivityMonitor::SetCurrent(ConnectivityMonitor::ForThisMachine());
    Check(ConnectivityMonitor::Current()->Reachability() == NetworkReachability::NotReachable,
          "an offline browser starts offline");
    Check(!Platform::Connectivity::ResolverAnswers(), "and its resolver does not answer");
    // Flag and event are changed together, as a browser does it; the monitor could listen to the
    // event or read the flag and pass either way.
    emscripten_run_script("navigator.onLine = true; window.fire('online')");
    Check(ConnectivityMonitor::Current()->HasConnection(), "the online event brings the network back");
    emscripten_run_script("navigator.onLine = false; window.fire('offline')");
    Check(!ConnectivityMonitor::Current()->HasConnection(), "the offline event takes it away");
    // Fetches tell what the browser's flag may not: a server reached, or none.
    emscripten_run_script("navigator.onLine = true; window.fire('online')");
    // The browser's flag still says online here, so going offline can only come from the fetch
    // report.
    numora_fetch_reached(0);
    Check(!ConnectivityMonitor::Current()->HasConnection(), "a fetch that reached no server means offline");
    Check(!Platform::Connectivity::ResolverAnswers(), "for the probe too");
    numora_fetch_reached(1);
    Check(ConnectivityMonitor::Current()->HasConnection(), "and one that reached a server, online again");
    numora_fetch_reached(0);
    // The flag has stayed true since the last online event, so this fires the event alone to show
    // that it overrides the failed fetch before it.
    emscripten_run_script("window.fire('online')");
    Check(ConnectivityMonitor::Current()->HasConnection(), "as does the browser's next online event");
    ConnectivityMonitor::SetCurrent(nullptr);
}

void DataFolderCopies() {
    std::error_code ec;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("numora-web-backends-" + std::to_string(std::rand()));
    // std::rand is not seeded here, so the folder name can repeat from run to run; clearing it
    // first keeps an earlier run's store out.
    std::filesystem::remove_all(dir, ec);
    const std::filesystem::path opened = Platform::DataDirectory::Open(dir.string());
    {
        auto store = Platform::SqlitePreferenceStore::OpenInDirectory(opened);
        // The counter is read after the store is open, so that copies made while opening do not
        // pass for the copy of the write.
        const int before = Script("Module.keptData");
        store->SetInt("Coin", 255);
        // The check needs the write committed by now; without the flush it would depend on when
        // the store chooses to write.
        store->Flush();
        Check(Script("Module.keptData") > before, "a committed write copies the data folder");
        // A second starting point, taken after the write's own copy, against which the read must
        // add nothing.
        const int afterWrite = Script("Module.keptData");
        (void)store->GetInt("Coin");
        Check(Script("Module.keptData") == afterWrite, "a read copies nothing");
    }
    std::filesystem::remove_all(dir, ec);
}

// A file that is missing or cannot be opened reads as empty text, so a check for emptiness does
// not prove that the file exists. Binary mode keeps the newlines as they are on disk.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The page's analytics queue: lines wait until it opens, then each is in the file as it comes; a
// file past its bound keeps the newer half, in whole lines.
void AnalyticsQueueInTheDataFolder() {
    std::error_code ec;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("numora-web-queue-" + std::to_string(std::rand()));
    // A line such as {"n":1} takes 8 bytes with its newline, so 40 bytes hold exactly five of
    // them.
    Platform::Analytics::PageEventQueue queue({.directory = dir, .name = "app", .maxBytes = 40});
    queue.Append(R"({"n":1})");
    Check(!std::filesystem::exists(queue.LivePath()), "nothing is written before the queue opens");
    // Open's result converts to true on failure, hence the negation here and in the upload test.
    Check(!queue.Open(), "the queue opens in a fresh folder");
    Check(FileText(queue.LivePath()) == "{\"n\":1}\n", "the line that waited is written on opening");
    queue.Append(R"({"n":2})");
    Check(FileText(queue.LivePath()) == "{\"n\":1}\n{\"n\":2}\n", "a later line is written at once");
    // Brings the total to six lines, 48 bytes against the bound of 40, so at least one cut has to
    // happen on the way.
    for (int n = 3; n <= 6; ++n) queue.Append("{\"n\":" + std::to_string(n) + "}");
    const std::string kept = FileText(queue.LivePath());
    // The newest line must be at the end, and the start must be the start of a line: a cut in the
    // middle of one would leave a fragment in front.
    Check(kept.size() <= 40 && kept.ends_with("{\"n\":6}\n") && kept.starts_with("{\"n\":"),
          "past its bound the file keeps its newer lines whole: " + kept);
    std::filesystem::remove_all(dir, ec);
}

// A stand-in for the page's fetch and timers: what the queue asked for, answered by the test.
struct FakeUplink {
    std::vector<std::pair<long long, std::function<void()>>> timers;  // pause in ms, work
    std::vector<std::string> bodies;
    // Completion calls held back until Answer, which keeps a batch out for as long as a test
    // wants.
    std::vector<Platform::Analytics::PageEventQueue::Done> answers;
    int sent = 0;

    // The three callbacks capture this, so the uplink has to stay where it is and outlive every
    // queue made from these options, and any timer kept after them.
    void Wire(Platform::Analytics::PageEventQueue::Options& options) {
        options.send = [this](std::string_view, std::string body,
                              Platform::Analytics::PageEventQueue::Done done) {
            bodies.push_back(std::move(body));
            answers.push_back(std::move(done));
        };
        options.later = [this](std::chrono::milliseconds pause, std::function<void()> work) {
            timers.emplace_back(pause.count(), std::move(work));
        };
        options.sent = [this] { ++sent; };
    }
    // The one timer waited for; -1 when there is none (or more than one).
    long long RunTimer() {
        // Since any count but one gives -1, comparing the result with an expected pause also
        // proves that the queue set just one timer.
        if (timers.size() != 1) return -1;
        // The work is moved out and the list cleared before it runs, because it may set a new
        // timer: clearing afterwards would lose that one, and growing the vector could move the
        // function while it runs.
        auto [pause, work] = std::move(timers.front());
        timers.clear();
        work();
        return pause;
    }
    void Answer(bool delivered) {
        // Taken off the list before it is called for the same reason: the answer may lead to
        // another send, which appends here.
        auto done = std::move(answers.back());
        answers.pop_back();
        done({delivered, delivered ? "" : "HTTP 503"});
    }
};

// The page's uploads: whole lines in batches, oldest first; a batch leaves the folder only once
// delivered, a refused one is sent again after a doubling pause, and what a visit leaves goes at
// the next.
void AnalyticsUploadFromThePage() {
    using Platform::Analytics::PageEventQueue;
    std::error_code ec;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("numora-web-upload-" + std::to_string(std::rand()));
    std::filesystem::remove_all(dir, ec);
    // Declared outside the blocks below, so it outlives both queues and carries timers and bodies
    // from the first visit to the second.
    FakeUplink uplink;
    PageEventQueue::Options options;
    options.directory = dir;
    options.name = "app";
    // Two of the 8-byte lines fit in 20 bytes; a third would make 24.
    options.batchBytes = 20;
    // Caps the doubling, so the pauses after refusals run 1000, 2000, 4000 and then 4000 again.
    options.longestRetry = std::chrono::milliseconds(4000);
    uplink.Wire(options);
    // Gets a body just before each Answer(true), so the four refused attempts add nothing and a
    // batch sent twice after delivery would show at the end.
    std::string delivered;
    {
        PageEventQueue queue(options);
        Check(!queue.Open() && uplink.timers.empty(), "an empty queue waits for nothing");
        // The third text is no event and has to be dropped on the way to a batch, without holding
        // up the line behind it.
        for (const char* line : {R"({"n":1})", R"({"n":2})", "not an event", R"({"n":3})"})
            queue.Append(line);
        Check(uplink.RunTimer() == 1000 && uplink.bodies.size() == 1,
              "new lines go after a second of gathering");
        Check(uplink.bodies.back() == "{\"n\":1}\n{\"n\":2}\n", "in whole lines, as many as a batch holds");
        Check(uplink.timers.empty(), "nothing more while a batch is out");
        // Four refusals in a row, the last at the cap. RunTimer sends the batch again, which
        // leaves an answer waiting for the next round.
        for (const long long pause : {1000, 2000, 4000, 4000}) {
            uplink.Answer(false);
            Check(uplink.RunTimer() == pause,
                  "a refused batch goes again after " + std::to_string(pause) + " ms");
            Check(uplink.bodies.back() == uplink.bodies.front(), "the same batch");
        }
        Check(FileText(queue.OlderPath()).starts_with("{\"n\":1}"), "and it stays in the folder meanwhile");
        delivered += uplink.bodies.back();
        uplink.Answer(true);
        Check(uplink.sent == 1, "a delivered batch leaves the folder (and the page keeps that)");
        Check(uplink.RunTimer() == 0, "the rest follows at once");
        Check(uplink.bodies.back() == "{\"n\":3}\n", "without the line that is no event");
        // Appended while the second batch is out, so it belongs to neither that body nor its
        // delivery.
        queue.Append(R"({"n":4})");
        delivered += uplink.bodies.back();
        uplink.Answer(true);
        Check(uplink.timers.size() == 1 && uplink.timers.front().first == 1000,
              "a line that came meanwhile waits for the next batch");
    }
    // The page is reloaded before that batch went: the stale timer does nothing, the next visit sends.
    const std::size_t bodiesBefore = uplink.bodies.size();
    // The queue is already destroyed and its timer still held, as after a reload; the work must
    // notice this and not touch the queue.
    uplink.RunTimer();
    Check(uplink.bodies.size() == bodiesBefore, "a closed queue sends nothing");
    {
        PageEventQueue queue(options);
        const std::string longLine = R"({"text":"longer than a whole batch"})";
        // Appended before Open, so this line waits in memory while {"n":4} is still in the folder;
        // the order of the next two bodies shows that the folder goes first.
        queue.Append(longLine);
        Check(!queue.Open() && uplink.RunTimer() == 0, "what a visit left goes soon after the next starts");
        Check(uplink.bodies.back() == "{\"n\":4}\n", "oldest first");
        delivered += uplink.bodies.back();
        uplink.Answer(true);
        // The line is 37 bytes with its newline, above the 20 of a batch. It still has to go, or
        // it would block the queue for good.
        Check(uplink.RunTimer() == 0 && uplink.bodies.back() == longLine + "\n", "a long line goes alone");
        delivered += uplink.bodies.back();
        uplink.Answer(true);
        Check(uplink.timers.empty(), "then nothing waits");
        Check(FileText(queue.LivePath()).empty() && !std::filesystem::exists(queue.OlderPath()),
              "and the folder holds no event");
    }
    Check(
        delivered == "{\"n\":1}\n{\"n\":2}\n{\"n\":3}\n{\"n\":4}\n{\"text\":\"longer than a whole batch\"}\n",
        "each event was delivered once, in order: " + delivered);
    std::filesystem::remove_all(dir, ec);
}

void SafeArea() {
    // Works only while nothing has called numora_set_safe_area, since the report made next is
    // kept.
    Check(!Platform::PageSafeAreaInsets(), "no insets before the page reports them");
    numora_set_safe_area(47.0f, 0.0f, 34.0f, 0.0f);
    const auto insets = Platform::PageSafeAreaInsets();
    Check(insets && insets->top == 47.0f && insets->bottom == 34.0f && insets->left == 0.0f,
          "the page's insets are kept as reported");
}

void Fonts() {
    const Platform::FontFiles fonts = Platform::LocateFonts();
    Check(fonts.Found(), "a font is found: " + fonts.error);
    Check(fonts.regular.ends_with("/DejaVuSans.ttf") && fonts.bold.ends_with("/DejaVuSans-Bold.ttf"),
          "DejaVu Sans and its bold face");
}

// The loop runs from the page's frames: 30 frames that draw nothing hand it
// to a timer, slower once 90 have, one that draws brings every display
// frame back, and so does a touch of the page; no answer ends the loop.
void FrameLoopThenExit() {
    // Static, so the lambda can count without a capture and the count does not depend on this
    // function's stack frame.
    static int frames = 0;
    Platform::FrameLoop::Run(
        []() -> std::optional<bool> {
            ++frames;
            int mode = 0;
            int value = 0;
            // Reads the timing under which the current frame was scheduled, so a change shows one
            // frame after the answer that caused it. For EM_TIMING_RAF a value of 1 means every
            // display frame; for EM_TIMING_SETTIMEOUT the value is the pause in milliseconds.
            emscripten_get_main_loop_timing(&mode, &value);
            if (frames == 30) Check(mode == EM_TIMING_RAF && value == 1, "busy frames are display frames");
            if (frames == 41)
                Check(mode == EM_TIMING_SETTIMEOUT && value == Platform::FrameLoop::kIdlePause.count(),
                      "idle frames come from a slow timer");
            if (frames == 43)
                Check(mode == EM_TIMING_RAF && value == 1, "a drawn frame brings every frame back");
            if (frames == 80) {
                Check(mode == EM_TIMING_SETTIMEOUT, "idle again");
                numora_frames_wake();
            }
            if (frames == 81)
                Check(mode == EM_TIMING_RAF && value == 1, "a touch of the page brings them back too");
            // Frames 80 to 149 are 70 in a row that drew nothing since the wake: past 30, short of
            // 90.
            if (frames == 150)
                Check(mode == EM_TIMING_SETTIMEOUT && value == Platform::FrameLoop::kIdlePause.count(),
                      "the short pause for a while");
            // Frames 80 to 169 make 90, so this is the first frame on the long pause.
            if (frames == 170)
                Check(mode == EM_TIMING_SETTIMEOUT && value == Platform::FrameLoop::kLongIdlePause.count(),
                      "then the long one");
            // False says nothing was drawn, true that something was. Frames 1 to 41 and 44 to 170
            // draw nothing, 42 and 43 draw, and 171 falls through to the end. The checks above
            // depend on these numbers, so they have to move together.
            if (frames < 42 || (frames > 43 && frames < 171)) return false;
            if (frames < 44) return true;
            std::printf("%s\n", g_failures == 0 ? "browser back ends: all checks passed"
                                                : "browser back ends: FAILED");
            emscripten_force_exit(g_failures == 0 ? 0 : 1);
            return std::nullopt;
        },
        {});
}

}  // namespace

int main() {
    FloatingPointFromChars();
    Links();
    Connectivity();
    DataFolderCopies();
    AnalyticsQueueInTheDataFolder();
    AnalyticsUploadFromThePage();
    SafeArea();
    Fonts();
    FrameLoopThenExit();
    return 0;
}
