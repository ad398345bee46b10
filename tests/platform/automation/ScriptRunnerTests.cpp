/*
 * Runs short automation scripts against a small hand-built UI and checks the resulting clicks,
 * error text, exit code and number of frames. A test hands script text to the fixture, which
 * parses it, builds a runner on the shared engine and UI system, and steps frames until the runner
 * has finished. Clicks come back through subscriptions that append the button's name to one
 * string, so a test sees which clicks arrived and in what order. Frame counts are checked exactly
 * in several places, so a command that takes one frame more or less fails here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/automation/ScriptRunner.h"
#include "platform/automation/UiDump.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace Platform {
namespace {

// Records the application notifications it gets.
class AppProbe : public Clonable<AppProbe> {
public:
    std::string log;

protected:
    void OnApplicationPause(bool paused) override { log += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { log += focused ? "focus " : "blur "; }
};

class Runner : public ::testing::Test {
protected:
    Runner() {
        root = GameObject::Create("Root");
        root->AddComponent<UiRoot>();
        UiLayout::Stretch(root->transform());
        play = MakeButton("Play", {100, 100, 400, 200});
        hidden = MakeButton("Hidden", {100, 600, 400, 200});
        // Spans y 500 to 900 and so encloses Hidden, which spans 600 to 800. It is added after
        // Hidden, and the tests rely on it taking the hit at Hidden's centre.
        GameObject* overlay = Object("Overlay", {0, 500, 1080, 400});
        overlay->AddComponent<Image>();
        MakeButton("Off", {600, 100, 200, 100})->SetInteractable(false);
        GameObject* title = Object("Title", {0, 1000, 1080, 100});
        title->AddComponent<Text>("Numora");
        // Exists but is inactive: commands must not find it by name, and the dump must leave it
        // out.
        Object("Gone", {0, 0, 10, 10})->SetActive(false);
    }

    GameObject* Object(const std::string& name, Rect r) {
        GameObject* o = GameObject::Create(name, root);
        // The dump test expects Play's rectangle back with the same numbers as given here, so
        // changing these anchors would break that comparison.
        UiLayout::Place(o->transform(), {0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
        return o;
    }
    Button* MakeButton(const std::string& name, Rect r) {
        GameObject* o = Object(name, r);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        // The name is captured by value because the click comes long after this call's argument is
        // gone.
        connections.emplace_back(b->onClick.Subscribe([this, name] { clicks += name + " "; }));
        return b;
    }
    // Runs frames until the script ends; returns how many it took.
    int Run(const std::string& text, ScriptRunner::ScreenshotFn shot = {}) {
        // The new runner is built before the old one is destroyed. The engine, the UI and the
        // collected clicks carry over, so a test can run several scripts in a row, and the runner
        // stays alive afterwards for reading its error.
        runner = std::make_unique<ScriptRunner>(ParseScript(text, "s.txt"), ui, h.engine, std::move(shot));
        int frames = 0;
        // The cap turns a script that never ends into a failed check instead of a hang. The
        // longest script here takes 603 frames, so a longer wait needs a higher cap.
        while (!runner->Finished() && frames < 1000) {
            h.Frames(1);
            ++frames;
        }
        return frames;
    }

    // Declaration order matters: the UI system is built from the engine, so the harness comes
    // first. The runner comes last, so it is destroyed while both still exist.
    EngineHarness h;
    UiSystem ui{h.engine};
    GameObject* root = nullptr;
    Button* play = nullptr;
    Button* hidden = nullptr;
    std::string clicks;
    std::vector<ScopedConnection> connections;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(Runner, TapGoesThroughTheHitTestAndACoveredTargetIsAnError) {
    LogCapture log;
    Run("tap Play\n# a comment\ntap Hidden\ntap Play\n");
    EXPECT_EQ(clicks, "Play ");
    EXPECT_TRUE(runner->Failed());
    EXPECT_EQ(runner->Error(), "s.txt:3: tap Hidden: covered by Overlay");
    EXPECT_EQ(runner->ExitCode(), 1);
    EXPECT_TRUE(log.Contains("s.txt:3: tap Hidden: covered by Overlay"));
    EXPECT_TRUE(h.engine.IsQuitting());
}

TEST_F(Runner, TheNextCommandSeesWhatTheTapDid) {
    // Placed at y 1200, below both Overlay and Title, so that nothing covers it once it is active.
    // The second tap passes only if the first one's click has been delivered before the runner
    // looks up Dialog.
    GameObject* dialog = &MakeButton("Dialog", {100, 1200, 400, 200})->gameObject();
    dialog->SetActive(false);
    auto opened = play->onClick.Subscribe([dialog] { dialog->SetActive(true); });
    Run("tap Play\ntap Dialog\n");
    EXPECT_FALSE(runner->Failed()) << runner->Error();
    EXPECT_EQ(clicks, "Play Dialog ");
}

TEST_F(Runner, RunTimeErrorsNameTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"tap Nobody\n", "s.txt:1: tap Nobody: no active object of that name"},
        {"wait 0\npress Gone\n", "s.txt:2: press Gone: no active object of that name"},
        {"release\n", "s.txt:1: release: nothing is pressed"},
        {"tap Title\n", "s.txt:1: tap Title: nothing to tap at its centre"},
        {"screenshot x.png\n", "s.txt:1: screenshot x.png: no display to capture"},
        {"window 1280x720\n", "s.txt:1: window: this run cannot change its window"},
    };
    for (const auto& c : cases) {
        Run(c.script);
        EXPECT_EQ(runner->Error(), c.error) << c.script;
    }
}

TEST_F(Runner, PressAndReleaseKeysAndApplicationEvents) {
    auto* probe = root->AddComponent<AppProbe>();
    int undos = 0;
    KeyBinding undo = ui.Keys().Bind(Key::Backspace, [&] { ++undos; });
    std::string shotPath;
    // The script takes 9 frames: press 1, release 1, key 2, then pause, resume, focus off and
    // screenshot 1 each, and quit 1. The last key command must add none.
    const int frames =
        Run("press Play\nrelease\nkey Backspace\npause\nresume\nfocus off\nscreenshot shots/a.png\nquit\nkey "
            "Backspace\n",
            [&](const std::string& path) {
                shotPath = path;
                return true;
            });
    EXPECT_FALSE(runner->Failed()) << runner->Error();
    EXPECT_EQ(clicks, "Play ");
    EXPECT_EQ(undos, 1);  // nothing runs after quit
    EXPECT_EQ(probe->log, "pause resume blur ");
    // The script gives a relative path; the callback must receive it already resolved against the
    // current directory.
    EXPECT_EQ(shotPath, (std::filesystem::current_path() / "shots/a.png").string());
    EXPECT_TRUE(h.engine.IsQuitting());
    // One frame each, but a key takes two (down, then up).
    EXPECT_EQ(frames, 1 + 1 + 2 + 4 + 1);
}

TEST_F(Runner, WaitCountsUnscaledTimeWhileTheGameIsFrozen) {
    // Stops scaled time altogether, so a wait measured on that clock would never end and the loop
    // below would run into its cap.
    Time::SetTimeScale(0.0f);
    const float scaledBefore = Time::time();
    // Built directly, not through Run, because the loop must stop at the frame of the click and
    // not at the end of the script.
    runner = std::make_unique<ScriptRunner>(ParseScript("wait 0.5\ntap Play\n", "s.txt"), ui, h.engine);
    int frames = 0;
    while (clicks.empty() && frames < 1000) {
        h.Frames(1);
        ++frames;
    }
    // The wait is issued in the first frame and lasts 30 frames of 1/60 s; the tap's click comes a frame
    // later.
    EXPECT_EQ(frames, 1 + 30 + 1);
    EXPECT_EQ(Time::time(), scaledBefore);
    // The scale is set through a static call, not on this fixture's harness, so it is put back for
    // whatever runs next in the process.
    Time::SetTimeScale(1.0f);
}

TEST_F(Runner, WaitsRunOnTheEngineClockWhileTheApplicationIsPaused) {
    // Ten seconds at 60 frames each make 600 frames. The other three are the pause, the frame that
    // issues the wait, and the end.
    const int frames = Run("pause\nwait 10\nresume\n");
    EXPECT_FALSE(runner->Failed()) << runner->Error();
    EXPECT_EQ(frames, 1 + 1 + 600 + 1) << "pause, wait, ten seconds of frames, the end";
    EXPECT_FALSE(h.engine.IsPaused());
    EXPECT_LT(Time::unscaledTime(), 0.1f) << "no game time passed during the pause";
}

TEST_F(Runner, WaitForLetsTimePassUntilTheObjectIsActive) {
    GameObject* popup = &MakeButton("Popup", {100, 1200, 400, 200})->gameObject();
    popup->SetActive(false);
    int frame = 0;
    // The hook keeps counting through the second script as well. The count equals 90 only once, so
    // Popup stays hidden there and the time limit is reached.
    ScopedConnection show = h.engine.AddPhaseHook(FramePhase::Update, [&] {
        if (++frame == 90) popup->SetActive(true);
    });
    // The limit of 2 seconds is 120 frames, which leaves 30 to spare after Popup appears in frame
    // 90.
    const int frames = Run("wait-for Popup 2\ntap Popup\n");
    EXPECT_FALSE(runner->Failed()) << runner->Error();
    EXPECT_EQ(clicks, "Popup ");
    EXPECT_EQ(frames, 90 + 1 + 1 + 1) << "seen the frame after it appeared, then tapped and released";

    popup->SetActive(false);
    LogCapture log;
    Run("wait 0\nwait-for Popup 0.5\n");
    EXPECT_EQ(runner->Error(), "s.txt:2: wait-for Popup: did not appear within 0.5 s");
    EXPECT_TRUE(h.engine.IsQuitting());
}

TEST_F(Runner, TapIfTapsOnlyWhatIsThereAndUncovered) {
    // Nobody does not exist, Hidden is covered and Gone is inactive: 3 skipped frames. Play takes
    // 2, Title 1 because nothing there can be tapped, and the end 1, which makes 7.
    const int frames = Run("tap-if Nobody\ntap-if Hidden\ntap-if Gone\ntap-if Play\ntap-if Title\n");
    EXPECT_FALSE(runner->Failed()) << runner->Error();
    EXPECT_EQ(clicks, "Play ");
    EXPECT_EQ(frames, 3 + 2 + 1 + 1) << "a skipped tap-if takes one frame, a tap two";
}

TEST_F(Runner, DumpUiWritesTheActiveTree) {
    const std::string path = std::string(NUMORA_BINARY_DIR) + "/runner_dump_test.json";
    // Clears what an earlier run may have left, so a file found afterwards must come from this
    // script.
    std::remove(path.c_str());
    Run("dump-ui " + path + "\n");
    ASSERT_FALSE(runner->Failed()) << runner->Error();
    std::ifstream in(path);
    ASSERT_TRUE(in.good());
    const nlohmann::json dump = nlohmann::json::parse(in);
    std::remove(path.c_str());

    ASSERT_EQ(dump["roots"].size(), 1u);
    const auto& r = dump["roots"][0];
    EXPECT_EQ(r["name"], "Root");
    EXPECT_EQ(r["interactable"], false);
    std::vector<std::string> names;
    for (const auto& child : r["children"]) names.push_back(child["name"]);
    // Children come in the order they were created, without the inactive Gone. The indices used
    // below depend on it: 0 is Play, 3 is Off and 4 is Title.
    EXPECT_EQ(names, (std::vector<std::string>{"Play", "Hidden", "Overlay", "Off", "Title"}));
    const auto& playNode = r["children"][0];
    EXPECT_EQ(playNode["interactable"], true);
    EXPECT_EQ(playNode["rect"],
              (nlohmann::json{{"x", 100.0}, {"y", 100.0}, {"width", 400.0}, {"height", 200.0}}));
    // A node without text has no such key at all, rather than an empty string.
    EXPECT_FALSE(playNode.contains("text"));
    EXPECT_EQ(r["children"][3]["interactable"], false);
    EXPECT_EQ(r["children"][4]["text"], "Numora");
}

TEST_F(Runner, AnUnwritableDumpIsAnError) {
    Run("wait 0\ndump-ui /nonexistent-dir/ui.json\n");
    // Finding the text at position 0 means that the error starts with it. The reason that follows
    // is left open.
    EXPECT_EQ(runner->Error().rfind("s.txt:2: dump-ui /nonexistent-dir/ui.json: ", 0), 0u) << runner->Error();
}

}  // namespace
}  // namespace Platform
