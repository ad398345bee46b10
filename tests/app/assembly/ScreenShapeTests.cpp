/*
 * Loads the real main scene at a range of window shapes and text sizes and checks where things end
 * up: inside the window, clear of each other, with uncut text and, on phones, large enough to tap.
 * ScreenShape sets the canvas size, builds and loads a rig, then offers rectangles by name and a
 * fault list for the tree under a root. The canvas size and text scale are process-wide, so one
 * ScreenShape has to be gone before the next is built. The parameterised tests cross shapes with
 * text sizes; the plain tests cover one shape or a resize of a running scene. After a resize they
 * run a frame before reading any rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/assembly/MainSceneRig.h"
#include "platform/render/Offscreen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "progress/map/PickerMaterial.h"
#include "progress/map/ProgressPanel.h"
#include "screens/PanelStack.h"
#include "services/toggles/AccessibilitySettings.h"

namespace {

using Game::Behaviours::GameMode;
using Platform::GameObject;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector2Int;

// `phone` turns on the checks that matter for thumbs: the 44-point minimum for tap targets and the
// reach of the Play button.
struct Shape {
    const char* name;
    Vector2Int window;
    bool phone;
};
// GoogleTest finds this overload by the argument's type and uses it when it prints the parameter
// of a failed test, which then reads as "450x800".
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.window.x << "x" << shape.window.y;
}
// The names end up in the test names with spaces and hyphens removed, so they must still differ
// after that.
const Shape kShapes[] = {
    {"phone", {450, 800}, true},  {"tall phone", {450, 975}, true},    {"tablet", {600, 800}, false},
    {"wide", {1280, 720}, false}, {"ultra-wide", {2560, 1080}, false},
};

// The main scene laid out for one window shape, at a text size in percent.
class ScreenShape {
public:
    // `firstRun`: a new player's start, with the intro over the game.
    explicit ScreenShape(Vector2Int window, GameMode mode = GameMode::Classic, int textScale = 100,
                         bool firstRun = false)
        : _window(window) {
        // The canvas gets its size before the rig exists, so the scene is built for this window
        // instead of being resized into it.
        Follow(window);
        _rig = std::make_unique<AssemblyTest::MainSceneRig>(
            AssemblyTest::MainSceneRig::Options{.firstRun = firstRun});
        // The mode goes in between building the rig and loading the scene, so that Load already
        // starts in it.
        _rig->Data().SetMode(mode);
        _rig->Load();
        // Text grows only once the scene is loaded; the second that follows lets layout and start
        // animations settle before anything is measured.
        Game::Controllers::AccessibilitySettings::SetTextScale(textScale);
        _rig->Advance(1.0);
    }
    ~ScreenShape() {
        // The scene goes first, while the canvas size it was laid out for still stands. The two
        // resets after it keep this shape and text size from leaking into later tests.
        _rig.reset();
        Platform::CanvasScaler::Reset();
        Platform::Text::SetSizeScale(1.0f);
    }
    // Changes the canvas size only. A scene that is already loaded needs a frame before its
    // rectangles show the new shape.
    void Follow(Vector2Int window) {
        _window = window;
        Platform::CanvasScaler::Follow({static_cast<float>(window.x), static_cast<float>(window.y)});
    }
    AssemblyTest::MainSceneRig& Rig() { return *_rig; }
    const App::MainSceneReceipts& Main() { return _rig->Main(); }
    Vector2 Canvas() const { return Platform::CanvasScaler::Canvas(); }
    // Turns canvas units into window points, using the widths alone. On a canvas 900 units wide, a
    // 450-point window gives 0.5, so a 44-point target has to be 88 units across.
    float PointsPerUnit() const { return static_cast<float>(_window.x) / Canvas().x; }
    // Opens a screen as its button would, and lets its animation settle.
    void Open(GameObject& root) {
        root.SetActive(true);
        _rig->Advance(1.0);
    }
    // A name that is not found gives an all-zero rectangle, which would satisfy an upper bound;
    // use a check on the width where that matters.
    Rect RectOf(const std::string& name) const {
        const GameObject* o = GameObject::Find(name);
        return o ? o->transform().WorldRect() : Rect{};
    }

    // What is wrong with the screen under `root` at this shape: objects out of
    // the window, interactive objects on top of each other or smaller than
    // `minTarget` points across, texts that do not fit.
    std::vector<std::string> Faults(const GameObject& root, float minTarget = 0.0f) {
        std::vector<std::string> faults;
        std::vector<const GameObject*> interactive;
        // Nothing is drawn to this screen. It exists to measure text at the window's real size,
        // and its canvas is used between BeginFrame and EndFrame.
        Platform::Offscreen screen(_window, Platform::DesignSize, Platform::CanvasScaling::Expand);
        screen.BeginFrame(Platform::Color::Black());
        // Without a font the measurements would prove nothing, so that is reported as a fault of
        // its own rather than passing quietly.
        if (!screen.Canvas().HasFont()) faults.push_back("no font to measure texts with");
        // One walk does both jobs: it reports what can be judged object by object and gathers the
        // interactive objects for the comparisons below.
        Collect(root, screen.Canvas(), faults, interactive);
        screen.EndFrame();
        for (const GameObject* o : interactive) {
            const Rect r = o->transform().WorldRect();
            // The shorter side counts, with half a point to spare: for a minimum of 44, 43.5
            // passes and 43.4 fails. With the default of 0 the limit is -0.5, so no object fails.
            if (std::min(r.width, r.height) * PointsPerUnit() < minTarget - 0.5f)
                faults.push_back(o->Name() + " is too small to tap");
        }
        // `j` starts after `i`, so a pair is compared once and an object is never compared with
        // itself.
        for (size_t i = 0; i < interactive.size(); ++i)
            for (size_t j = i + 1; j < interactive.size(); ++j) {
                const GameObject& a = *interactive[i];
                const GameObject& b = *interactive[j];
                // An interactive object may sit inside another one, where sharing space is
                // intended.
                if (a.IsChildOf(&b) || b.IsChildOf(&a)) continue;
                const Rect ra = a.transform().WorldRect(), rb = b.transform().WorldRect();
                // The width both rectangles share, negative when they lie apart. Spans 0 to 100
                // and 90 to 200 give 100 - 90 = 10; moving the second to start at 120 gives -20.
                const float w = std::min(ra.x + ra.width, rb.x + rb.width) - std::max(ra.x, rb.x);
                const float h = std::min(ra.y + ra.height, rb.y + rb.height) - std::max(ra.y, rb.y);
                // Both directions must share more than 2 units, so neighbours that touch or are
                // rounded into each other do not count.
                if (w > 2.0f && h > 2.0f) faults.push_back(a.Name() + " overlaps " + b.Name());
            }
        return faults;
    }

private:
    // Allows one canvas unit past each edge, so rounding in the layout is not reported.
    bool Inside(const Rect& r) const {
        const Vector2 c = Canvas();
        return r.x >= -1.0f && r.y >= -1.0f && r.x + r.width <= c.x + 1.0f && r.y + r.height <= c.y + 1.0f;
    }
    // Walks the tree depth first from `o`. Position and text faults are added on the spot; live
    // objects are only collected, since sizes and overlaps are judged in Faults once the whole
    // list is known.
    void Collect(const GameObject& o, Platform::Canvas& canvas, std::vector<std::string>& faults,
                 std::vector<const GameObject*>& interactive) {
        const Rect r = o.transform().WorldRect();
        const auto* state = Platform::UiTree::ActiveComponent<Platform::IInteractableState>(o);
        // A button counts whether or not it can be pressed now: it is where it would be pressed.
        const bool live = state && !_rig->ui.IsCovered(o);
        const auto* text = Platform::UiTree::ActiveComponent<Platform::Text>(o);
        // Empty or fully transparent text shows nothing, so it may lie anywhere and have any size.
        const bool shown = text && !text->GetText().empty() && text->GetColor().a > 0.0f;
        if ((live || shown) && !Inside(r)) faults.push_back(o.Name() + " is outside the window");
        if (live) interactive.push_back(&o);
        // Text that is turned, or whose box has no width, is left out of the fit check.
        if (shown && r.width > 0.0f && o.transform().WorldRotation() == 0.0f) {
            // Drawn at the size the fit chose, it must fit its box (with a pixel to spare).
            const Vector2 scale = o.transform().WorldScale();
            // The world rectangle includes the object's scale while font sizes do not, so the box
            // is taken back to the text's own units: 200 units wide at scale 0.5 becomes 400.
            const Rect box{0.0f, 0.0f, r.width / scale.x, r.height / scale.y};
            Platform::TextStyle style = text->Style();
            style.size = canvas.FitTextSize(text->GetText(), box, style);
            // Wrapping text is measured against the box width and so can fail by height. Other
            // text gets no width limit and has to fit on its line.
            const Vector2 size = canvas.MeasureText(text->GetText(), style, style.wrap ? box.width : 0.0f);
            // One window point expressed in the text's own units: at 0.5 points per unit and scale
            // 1 that is 2 units.
            const float slack = 1.0f / (PointsPerUnit() * scale.x);
            if (size.x > box.width + slack || size.y > box.height + slack)
                faults.push_back(o.Name() + " cuts its text \"" + text->GetText() + "\"");
        }
        // The masked object itself has been checked by now. Its children are not walked, so they
        // do not reach `interactive` either.
        if (Platform::UiTree::ActiveComponent<Platform::RectMask>(o))
            return;  // scrolled content may lie beyond
        for (int i = 0; i < o.ChildCount(); ++i)
            if (const GameObject* child = o.GetChild(i); child && child->ActiveInHierarchy())
                Collect(*child, canvas, faults, interactive);
    }

    // The size last given to Follow; PointsPerUnit and Faults rely on it matching the canvas.
    Vector2Int _window;
    std::unique_ptr<AssemblyTest::MainSceneRig> _rig;
};

// Window shapes times text sizes (percent).
class ScreenShapeTest : public testing::TestWithParam<std::tuple<Shape, int>> {};

// Builds a new scene for each screen in the list, so a popup opened for one cannot cover or shift
// the next.
TEST_P(ScreenShapeTest, EveryScreenFitsTheWindowWithoutOverlapsOrCutText) {
    const auto [shape, textScale] = GetParam();
    struct Screen {
        const char* name;
        // A function instead of a pointer, because the objects exist only after the scene of that
        // round has been loaded.
        std::function<GameObject*(const App::MainSceneReceipts&)> root;  // none: the playing screen
        GameMode mode = GameMode::Classic;
        bool firstRun = false;  // the intro shows on a first run only
    };
    const std::vector<Screen> screens = {
        {"playing screen", nullptr},
        {"playing screen, Moves", nullptr, GameMode::Moves},
        {"playing screen, Countdown", nullptr, GameMode::Countdown},
        {"level complete", [](const auto& m) { return m.LevelComplete.Root.Get(); }},
        {"chapter end", [](const auto& m) { return m.ChapterEnd.Root.Get(); }},
        {"fail", [](const auto& m) { return m.Fail.Root.Get(); }},
        {"streak over", [](const auto& m) { return m.StreakOver.Root.Get(); }},
        {"settings", [](const auto& m) { return m.Settings.Root.Get(); }},
        {"shop", [](const auto& m) { return m.Shop.Root.Get(); }},
        {"map", [](const auto& m) { return m.Map.Root.Get(); }},
        {"main menu", [](const auto& m) { return m.MainMenu.Root.Get(); }},
        {"intro", [](const auto& m) { return m.Intro.Root.Get(); }, GameMode::Classic, true},
        {"hint steps", [](const auto& m) { return m.HintPanel.Root.Get(); }},
        {"your moves", [](const auto& m) { return m.YourMoves.Root.Get(); }},
        {"instructions", [](const auto& m) { return m.Instructions.Root.Get(); }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::string(shape.name) + ", text " + std::to_string(textScale) + "%, " + s.name);
        ScreenShape view(shape.window, s.mode, textScale, s.firstRun);
        GameObject* root = s.root ? s.root(view.Main()) : view.Main().Level.Root.Get();
        ASSERT_NE(root, nullptr);
        // The playing screen is already up after loading; the others are closed and have to be
        // opened first.
        if (s.root) view.Open(*root);
        // Phones are tapped with a thumb.
        const float minTarget = shape.phone ? 44.0f : 0.0f;
        // Comparing with an empty list makes a failure print the whole set of faults at once.
        EXPECT_EQ(view.Faults(*root, minTarget), std::vector<std::string>{});
        if (!s.root) {
            // The bar hangs under a root of its own, so it takes a second walk. Overlaps are
            // looked for within each walk, not between the two.
            EXPECT_EQ(view.Faults(*view.Main().Bar.Root.Get(), minTarget), std::vector<std::string>{});
            if (shape.phone) {
                EXPECT_GE(view.RectOf("Digit0").width * view.PointsPerUnit(), 44.0f)
                    << "a tile is too small to tap";
            }
        }
    }
}

// The intro and the menu are one group each, in the middle of the window
// rather than at its top; the intro's Play stays within a thumb's reach.
TEST_P(ScreenShapeTest, TheIntroAndTheMenuSitInTheMiddle) {
    const auto [shape, textScale] = GetParam();
    struct Screen {
        const char* name;
        std::function<GameObject*(const App::MainSceneReceipts&)> root;
        const char* content;
        bool firstRun;
    };
    const Screen screens[] = {
        {"intro", [](const auto& m) { return m.Intro.Root.Get(); }, "IntroContent", true},
        {"main menu", [](const auto& m) { return m.MainMenu.Root.Get(); }, "MainMenuContent", false},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::string(shape.name) + ", text " + std::to_string(textScale) + "%, " + s.name);
        ScreenShape view(shape.window, GameMode::Classic, textScale, s.firstRun);
        GameObject* root = s.root(view.Main());
        view.Open(*root);
        // Searches depth first and stops at the first match. It is a std::function because a
        // lambda has no name to call itself by.
        const std::function<const GameObject*(const GameObject&)> find = [&](const GameObject& o) {
            if (o.Name() == s.content) return &o;
            const GameObject* found = nullptr;
            for (int i = 0; i < o.ChildCount() && !found; ++i) found = find(*o.GetChild(i));
            return found;
        };
        const GameObject* content = find(*root);
        ASSERT_NE(content, nullptr);
        // Start values that any real part replaces. If no part were active, the middle would come
        // out as 0 and the check below would fail.
        float top = 1e9f, bottom = -1e9f;
        for (int i = 0; i < content->ChildCount(); ++i) {
            const GameObject* part = content->GetChild(i);
            if (!part->ActiveInHierarchy()) continue;
            // The visible parts are measured instead of the container, whose own rectangle may be
            // larger than what it shows.
            const Rect r = part->transform().WorldRect();
            top = std::min(top, r.y);
            bottom = std::max(bottom, r.y + r.height);
        }
        const float height = view.Canvas().y;
        // The middle may be off by 5% of the height: on a canvas 1000 units high it must lie
        // between 450 and 550.
        EXPECT_NEAR((top + bottom) / 2.0f, height / 2.0f, 0.05f * height)
            << "content from " << top << " to " << bottom << " of " << height;
    }
    if (shape.phone) {
        ScreenShape view(shape.window, GameMode::Classic, textScale, true);
        view.Open(*view.Main().Intro.Root.Get());
        const Rect play = view.RectOf("PlayButton");
        // y grows downwards, so the button's top edge must lie in the lower 40% of the window.
        EXPECT_GE(play.y, 0.6f * view.Canvas().y) << "Play is out of a thumb's reach";
    }
}

// Five shapes at two text sizes make ten runs of each parameterised test.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         testing::Combine(testing::ValuesIn(kShapes), testing::Values(100, 150)),
                         [](const testing::TestParamInfo<std::tuple<Shape, int>>& param) {
                             std::string name = std::get<0>(param.param).name;
                             // GoogleTest accepts only letters, digits and underscores here:
                             // "ultra-wide" at 150 becomes "ultrawide_text150".
                             std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
                             return name + "_text" + std::to_string(std::get<1>(param.param));
                         });

TEST(ScreenShapes, ATallPhoneShowsNoBands) {
    ScreenShape view({450, 975});
    const float height = view.Canvas().y;
    // The bar must end within the top 8% of the window, and the action buttons below must reach at
    // least 72% of the way down, so the level spreads over the extra height.
    EXPECT_LE(view.RectOf("LevelTopBar").y + view.RectOf("LevelTopBar").height, 0.08f * height);
    for (const char* action : {"UndoButton", "SubmitButton"}) {
        SCOPED_TRACE(action);
        const Rect r = view.RectOf(action);
        EXPECT_GE(r.y + r.height, 0.72f * height);
    }
    // The comma operator opens the settings before the button is looked up; in a closed panel it
    // would not be found.
    const Rect close = (view.Open(*view.Main().Settings.Root.Get()), view.RectOf("SettingsCloseButton"));
    // Rules out the all-zero rectangle of a missing button, which would pass both bounds below.
    EXPECT_GT(close.width, 0.0f);
    EXPECT_LE(close.y + close.height, height);
    EXPECT_GE(close.y, 0.0f);
}

TEST(ScreenShapes, AWideWindowPutsTheTargetBesideTheBoard) {
    ScreenShape view({1280, 720});
    const Rect target = view.RectOf("TargetCard");
    const Rect firstTile = view.RectOf("Digit0"), lastTile = view.RectOf("Digit5");
    // The target ends left of the first tile, and the next two checks make their vertical ranges
    // overlap.
    EXPECT_LT(target.x + target.width, firstTile.x);
    EXPECT_LT(target.y, lastTile.y + lastTile.height);  // side by side, not stacked
    EXPECT_GT(target.y + target.height, firstTile.y);
    // From the target's left edge to the last tile's right edge, the group must take up at least
    // half the window.
    EXPECT_GE(lastTile.x + lastTile.width - target.x, 0.5f * view.Canvas().x);
    view.Open(*view.Main().Settings.Root.Get());
    const Rect close = view.RectOf("SettingsCloseButton");
    EXPECT_GE(close.x, 0.0f);
    EXPECT_LE(close.x + close.width, view.Canvas().x);
    EXPECT_LE(close.y + close.height, view.Canvas().y);
}

TEST(ScreenShapes, ResizingKeepsTheLevelTheSelectionAndAnOpenPopup) {
    ScreenShape view({450, 800});
    auto& level = view.Main().Level;
    const int target = level.Board->Data()->TargetNumber;
    // Kept as a pointer on purpose: the checks after the resizes demand the same tile object, not
    // just an equal one.
    Game::Behaviours::DigitElement* tile = level.Board->DigitEntities()[1].Get();
    level.Input->OnDigitSelected(tile);
    ASSERT_EQ(level.Input->SelectedDigit(), tile);
    const Rect before = tile->transform().WorldRect();

    view.Follow({1280, 720});
    view.Rig().Frames(1);
    EXPECT_EQ(level.Board->Data()->TargetNumber, target);
    EXPECT_EQ(level.Input->SelectedDigit(), tile);
    EXPECT_NE(tile->transform().WorldRect().x, before.x);  // laid out again, landscape

    view.Open(*view.Main().Settings.Root.Get());
    view.Follow({450, 975});
    // The popup stays open through this resize, and its faults are checked at the new shape below.
    view.Rig().Frames(2);
    EXPECT_TRUE(view.Rig().IsOpen("SettingsPanel"));
    EXPECT_EQ(level.Input->SelectedDigit(), tile);
    EXPECT_EQ(view.Faults(*view.Main().Settings.Root.Get()), std::vector<std::string>{});
    // Back to the first shape: the tile is where it was.
    view.Follow({450, 800});
    view.Rig().Frames(1);
    // Exact equality holds only if the layout depends on the window alone and carries nothing over
    // from the shapes in between.
    EXPECT_EQ(tile->transform().WorldRect().x, before.x);
    EXPECT_EQ(tile->transform().WorldRect().y, before.y);
}

TEST(ScreenShapes, TheGuideHandKeepsPointingAtItsTileAcrossAResize) {
    ScreenShape view({450, 800});
    const GameObject* hand = GameObject::Find("TutorialHand");
    ASSERT_TRUE(hand && hand->ActiveInHierarchy());
    // The element the hand points at: the one it is nearest to.
    const auto nearest = [&] {
        const GameObject* best = nullptr;
        float bestDistance = 1e9f;
        for (const auto& tile : view.Main().Level.Board->DigitEntities()) {
            const float d =
                (Platform::UiTree::WorldCenter(tile->transform()) - hand->transform().WorldPosition())
                    .Length();
            if (d < bestDistance) {
                bestDistance = d;
                best = &tile->gameObject();
            }
        }
        return std::pair(best, bestDistance);
    };
    const auto before = nearest();
    view.Follow({1280, 720});
    view.Rig().Frames(1);
    const auto after = nearest();
    // The same tile must be nearest, and the hand's distance from its centre may change by at most
    // one canvas unit.
    EXPECT_EQ(after.first, before.first);
    EXPECT_NEAR(after.second, before.second, 1.0f);
}

// The chapter picker paints its numbers by the band behind the focused
// chapter, in screen fractions: a new window shape moves the band.
TEST(ScreenShapes, TheMapsPickerBandFollowsAResize) {
    ScreenShape view({450, 800});
    view.Open(*view.Main().Map.Root.Get());
    const Game::Behaviours::ProgressPanel* panel = view.Main().Map.Panel.Get();
    ASSERT_TRUE(panel && panel->_colorMaskMaterial);
    // The band's top and bottom as fractions of the canvas height: 400 to 500 on a canvas of 1000
    // gives {0.4, 0.5}.
    const auto bandNow = [&] {
        const Rect r = view.RectOf("FocusBand");
        return Vector2{r.y / view.Canvas().y, (r.y + r.height) / view.Canvas().y};
    };
    // A copy, so the resizes below cannot change the value they are compared with.
    const Vector2 before = panel->_colorMaskMaterial->WhiteAreaRange;
    EXPECT_NEAR(before.x, bandNow().x, 1e-3f);
    EXPECT_NEAR(before.y, bandNow().y, 1e-3f);
    for (Vector2Int window : {Vector2Int{450, 975}, Vector2Int{1280, 720}}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        view.Follow(window);
        view.Rig().Frames(1);
        const Vector2 range = panel->_colorMaskMaterial->WhiteAreaRange;
        EXPECT_NEAR(range.x, bandNow().x, 1e-3f);
        EXPECT_NEAR(range.y, bandNow().y, 1e-3f);
        // Only the taller window is required to move the band; for the wide one it is enough that
        // the material agrees with it.
        if (window.y == 975) {
            EXPECT_GT(std::abs(range.x - before.x), 1e-3f) << "a taller window moves the band";
        }
    }
}

TEST(ScreenShapes, TheSafeAreaKeepsTheBarsClearOfANotch) {
    // In points: 47 at the top and 34 at the bottom, as the checks below use them. Set before the
    // scene is built.
    Platform::SetSafeAreaInsetsOverride(Platform::SafeAreaInsets{47.0f, 0.0f, 34.0f, 0.0f});
    ScreenShape view({450, 975});
    // Goes through FollowWindow instead of Follow, but with the size the constructor was given, so
    // PointsPerUnit still holds.
    Platform::CanvasScaler::FollowWindow({450, 975});
    view.Rig().Frames(1);
    // Canvas units per point. At 0.5 points per unit this is 2, so the 47-point inset asks for 94
    // units.
    const float perPoint = 1.0f / view.PointsPerUnit();
    EXPECT_GE(view.RectOf("HomeButton").y, 47.0f * perPoint);
    EXPECT_GE(view.RectOf("SettingsButton").y, 47.0f * perPoint);
    const Rect submit = view.RectOf("SubmitButton");
    EXPECT_LE(submit.y + submit.height, view.Canvas().y - 34.0f * perPoint);
    // The background still reaches the edges.
    EXPECT_EQ(GameObject::Find("Canvas")->transform().WorldRect().y, 0.0f);
    // The override is process-wide and would otherwise give later tests a notch.
    Platform::SetSafeAreaInsetsOverride(std::nullopt);
}

}  // namespace
