/*
 * Checks how the UI canvas follows the window and how safe-area insets reach the layout. Follow
 * turns a window size into a canvas size and announces a change, anchored rects then resolve
 * against the new canvas, and SafeAreaFit shifts edges that are anchored to the canvas border. The
 * scaler and the inset override are shared state, so the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Letterbox.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SafeAreaFit.h"
#include "platform/ui/UiTree.h"

namespace {

using Platform::CanvasScaler;
using Platform::GameObject;
using Platform::Rect;
using Platform::SafeAreaInsets;
using Platform::Vector2;

class CanvasScalerTest : public testing::Test {
protected:
    void TearDown() override {
        CanvasScaler::Reset();
        Platform::SetSafeAreaInsetsOverride(std::nullopt);
    }
    Platform::EngineHarness harness;
};

// The canvas is the window scaled by the larger of 1080/width and 1920/height, so neither side
// falls below the 1080 by 1920 reference. For 450x975 that is 2.4, giving 1080x2340; for 1280x720
// it is 2.667, giving 3413.33x1920.
TEST_F(CanvasScalerTest, TheCanvasKeepsTheShortSideAndTakesTheWindowsShape) {
    struct Case {
        std::string name;
        Vector2 window;
        Vector2 canvas;
        bool landscape;
    };
    const std::vector<Case> cases = {
        {"the reference shape", {450, 800}, {1080, 1920}, false},
        {"a tall phone: taller", {450, 975}, {1080, 2340}, false},
        {"9:21", {360, 840}, {1080, 2520}, false},
        {"3:4: the portrait content shrinks as a whole", {600, 800}, {1440, 1920}, false},
        {"exactly 4:3 stays portrait", {1024, 768}, {2560, 1920}, false},
        {"16:9", {1280, 720}, {3413.33f, 1920}, true},
        {"21:9", {2560, 1080}, {4551.11f, 1920}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler::Follow(c.window);
        EXPECT_NEAR(CanvasScaler::Canvas().x, c.canvas.x, 0.05f);
        EXPECT_NEAR(CanvasScaler::Canvas().y, c.canvas.y, 0.05f);
        // Landscape starts only above 4:3: 1024x768 lies exactly on the limit and stays portrait.
        EXPECT_EQ(CanvasScaler::Landscape(), c.landscape);
        // A drawable of that shape is filled edge to edge: no bars.
        const Platform::Letterbox box = Platform::Letterbox::Expand({1080, 1920}, c.window * 2.0f);
        EXPECT_NEAR(box.DesignRect().width, c.window.x * 2.0f, 1.0f);
        EXPECT_NEAR(box.DesignRect().height, c.window.y * 2.0f, 1.0f);
    }
}

TEST_F(CanvasScalerTest, AnchoredRectsFollowTheCanvasWithoutBeingTouched) {
    GameObject* root = GameObject::Create("Root");
    Platform::UiLayout::Stretch(root->transform());
    GameObject* bottom = GameObject::Create("Bottom", root);
    // Anchored to the bottom edge with its centre 50 above it, the 100-high box starts at 1920 -
    // 50 - 50 = 1820.
    Platform::UiLayout::Place(bottom->transform(), {0.5f, 1.0f}, {0.0f, -50.0f}, {200.0f, 100.0f});
    EXPECT_NEAR(bottom->transform().WorldRect().y, 1920.0f - 100.0f, 0.01f);  // read once: cached

    int changes = 0;
    // The connection is held in a variable because dropping it would end the subscription and
    // leave the count at 0.
    Platform::ScopedConnection counted = CanvasScaler::Changed.Subscribe([&] { ++changes; });
    CanvasScaler::Follow({450, 975});
    CanvasScaler::Follow({450, 975});  // the same window: nothing to do
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(bottom->transform().WorldRect().y, 2340.0f - 100.0f, 0.01f);
    EXPECT_NEAR(root->transform().WorldRect().height, 2340.0f, 0.01f);
}

TEST_F(CanvasScalerTest, SafeAreaFitMovesEdgesAnchoredToTheCanvasInByTheirInsets) {
    GameObject* filled = GameObject::Create("Filled");
    Platform::UiLayout::Stretch(filled->transform());
    GameObject* top = GameObject::Create("Top");
    Platform::UiLayout::TopBand(top->transform(), 10.0f, 160.0f);
    GameObject* bottom = GameObject::Create("Bottom");
    // The last argument puts the pivot on the box's own bottom edge, so with no offset it sits
    // flush with the canvas bottom.
    Platform::UiLayout::Place(bottom->transform(), {0.5f, 1.0f}, {0.0f, 0.0f}, {300.0f, 80.0f}, {0.5f, 1.0f});
    GameObject* centred = GameObject::Create("Centred");
    Platform::UiLayout::Place(centred->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 80.0f});
    for (GameObject* o : {filled, top, bottom, centred}) o->AddComponent<Platform::SafeAreaFit>();
    harness.Frames(1);

    // 450 points across a 1080 canvas: 2.4 units a point.
    Platform::SetSafeAreaInsetsOverride(SafeAreaInsets{50.0f, 10.0f, 20.0f, 5.0f});
    // The override lists top, right, bottom and left. Times 2.4 they become 120, 24, 48 and 12
    // canvas units.
    CanvasScaler::FollowWindow({450, 975}, SafeAreaInsets{1.0f, 1.0f, 1.0f, 1.0f});  // the override wins
    const SafeAreaInsets in = CanvasScaler::Insets();
    EXPECT_NEAR(in.top, 120.0f, 0.01f);

    // The stretched rect touches all four borders, so each side moves in by its own inset and the
    // rect shrinks.
    const Rect f = filled->transform().WorldRect();
    EXPECT_NEAR(f.x, 12.0f, 0.01f);
    EXPECT_NEAR(f.y, 120.0f, 0.01f);
    EXPECT_NEAR(f.x + f.width, 1080.0f - 24.0f, 0.01f);
    EXPECT_NEAR(f.y + f.height, 2340.0f - 48.0f, 0.01f);
    const Rect t = top->transform().WorldRect();
    // 10 from the layout plus the 120 top inset.
    EXPECT_NEAR(t.y, 130.0f, 0.01f);
    EXPECT_NEAR(t.height, 160.0f, 0.01f);  // moved, not squeezed
    EXPECT_NEAR(bottom->transform().WorldRect().y + 80.0f, 2340.0f - 48.0f, 0.01f);
    // No edge is anchored to the border, so the box keeps its place: half of 2340 less half its
    // height.
    EXPECT_NEAR(centred->transform().WorldRect().y, 1170.0f - 40.0f, 0.01f);

    // Insets gone: everything is back where it was built.
    Platform::SetSafeAreaInsetsOverride(std::nullopt);
    // The fit has to work from the original layout: offsets added on top of earlier ones would not
    // return to 10 here.
    CanvasScaler::FollowWindow({450, 975});
    EXPECT_NEAR(top->transform().WorldRect().y, 10.0f, 0.01f);
    EXPECT_NEAR(filled->transform().WorldRect().height, 2340.0f, 0.01f);
}

}  // namespace
